#include "app/ui/printer_sink.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace purselane {
namespace {

// A printout saved as PDF is named after its window and the day, and never takes the name of an earlier one.
TEST(PrintoutPdfPath, NamedAfterTheWindowAndTheDayWithoutReplacingAFile) {
    QTemporaryDir folder;
    const QDate day(2026, 12, 20);
    const QString first = PrintoutPdfPath(folder.path(), QStringLiteral("Mortgage Tables"), day);
    EXPECT_EQ(first, QDir(folder.path()).filePath(QStringLiteral("Mortgage Tables 2026-12-20.pdf")));
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(PrintoutPdfPath(folder.path(), QStringLiteral("Mortgage Tables"), day),
              QDir(folder.path()).filePath(QStringLiteral("Mortgage Tables 2026-12-20 (2).pdf")));
    // A caption is no path: separators and characters file systems refuse become blanks.
    EXPECT_EQ(PrintoutPdfPath(folder.path(), QStringLiteral("Loans/Leases: \"A\""), day),
              QDir(folder.path()).filePath(QStringLiteral("Loans Leases A 2026-12-20.pdf")));
    EXPECT_EQ(PrintoutPdfPath(folder.path(), QString(), day),
              QDir(folder.path()).filePath(QStringLiteral("Purselane 2026-12-20.pdf")));
}

} // namespace
} // namespace purselane
