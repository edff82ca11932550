#pragma once

#include "platform/AfxTypes.h"

#include <string>
#include <vector>

// A printed summary written as a PDF file: a title, then tables of text, each under its
// heading, broken across A4 pages as they fill.
class CPdfReport {
public:
    explicit CPdfReport(std::string title);

    // A table whose first row is its column headings; every row has as many cells.
    void AddTable(std::string heading, std::vector<std::vector<std::string>> rows);

    // Writes the whole report to `path`; FALSE when the file cannot be written.
    BOOL Save(const char* path) const;

private:
    struct Table {
        std::string heading;
        std::vector<std::vector<std::string>> rows;
    };

    std::string m_title;
    std::vector<Table> m_tables;
};
