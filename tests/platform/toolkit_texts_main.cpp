// Prints the toolkit's standard buttons as the program shows them once its application object
// has started, one line each ("Cancel\tキャンセル"), for the test that runs it under a locale.

#include "platform/CWinApp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CWinApp program;
    program.InitInstance();
    QDialogButtonBox box;
    for (const auto& [name, button] :
         {std::pair{"Cancel", QDialogButtonBox::Cancel}, std::pair{"Yes", QDialogButtonBox::Yes},
          std::pair{"No", QDialogButtonBox::No}, std::pair{"Save", QDialogButtonBox::Save}}) {
        std::printf("%s\t%s\n", name, box.addButton(button)->text().toUtf8().constData());
    }
    return 0;
}
