#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What a PDF holds, read by poppler's own tools as a reader of the file would see it.

inline QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of page `page` (from 1), laid out as on the page; each cell's pieces stay together
// on their line, left to right.
inline QString PdfPageText(const QString& pdf, int page) {
    return RunTool(QStringLiteral(PLUMORA_PDFTOTEXT),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// The text of every page in the order it was drawn, so a cell's wrapped lines follow each other.
inline QString PdfTextAsDrawn(const QString& pdf) {
    return RunTool(QStringLiteral(PLUMORA_PDFTOTEXT),
                   {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                    QStringLiteral("-")});
}

inline int PdfPageCount(const QString& pdf) {
    const QString info = RunTool(QStringLiteral(PLUMORA_PDFINFO), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The first page's size in points, as the file gives it.
inline QSizeF PdfPageSizePoints(const QString& pdf) {
    const QString info = RunTool(QStringLiteral(PLUMORA_PDFINFO), {pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                           : QSizeF();
}

// Page `page` rendered at `dpi` dots per inch.
inline QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral(PLUMORA_PDFTOPPM),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Without spaces and line breaks, so that pieces written apart on one line read as one, and
// without the invisible marks of direction, which a reader may or may not give back.
inline QString Squeezed(QString text) {
    return text.remove(QRegularExpression(
        QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
}
