#include "app/ui/grid.h"
#include "app/ui/ui_style.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

#include <vector>

namespace {

using purselane::Grid;

constexpr int TableRows = 2081; // the largest mortgage table: weekly payments over 40 years, and the header
constexpr int TableCols = 6;

// Texts shaped like a mortgage table's, made once so that only the grid is measured.
std::vector<QStringList> TableTexts() {
    std::vector<QStringList> rows;
    for (int r = 1; r < TableRows; ++r) {
        QStringList row{QString::number(r)};
        for (int c = 1; c < TableCols; ++c) {
            row << QStringLiteral("%1.%2").arg(100000 - r * c).arg(r % 100, 2, 10, QLatin1Char('0'));
        }
        rows.push_back(row);
    }
    return rows;
}

// A grid shown at the mortgage window's size, with its header.
void Prepare(Grid& grid) {
    grid.SetCols(TableCols);
    grid.SetRows(26);
    grid.SetRowHeight(0, 500);
    for (int c = 0; c < TableCols; ++c) {
        grid.SetColWidth(c, grid.ColWidth(c) + 600);
    }
    grid.resize(502, 341);
    grid.show();
    QApplication::processEvents();
}

// The window's fill: clear, size, then every cell through the fast write; processing the events repaints.
void BM_ClearAndFillCells(benchmark::State& state) {
    Grid grid;
    Prepare(grid);
    const auto texts = TableTexts();
    for (auto _ : state) {
        grid.ClearDataArea();
        grid.SetFillStyle(0);
        grid.SetRows(TableRows);
        for (int r = 1; r < TableRows; ++r) {
            const QStringList& row = texts[static_cast<std::size_t>(r - 1)];
            for (int c = 0; c < TableCols; ++c) {
                grid.SetCellText(r, c, row[c]);
            }
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ClearAndFillCells)->Unit(benchmark::kMillisecond);

void BM_ClearAndFillRows(benchmark::State& state) {
    Grid grid;
    Prepare(grid);
    const auto texts = TableTexts();
    for (auto _ : state) {
        grid.ClearDataArea();
        grid.SetFillStyle(0);
        grid.SetRows(TableRows);
        for (int r = 1; r < TableRows; ++r) {
            grid.SetRowTexts(r, texts[static_cast<std::size_t>(r - 1)]);
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ClearAndFillRows)->Unit(benchmark::kMillisecond);

// The same through the cell-by-cell contract (Row, Col, Text), for comparison.
void BM_ClearAndFillThroughText(benchmark::State& state) {
    Grid grid;
    Prepare(grid);
    const auto texts = TableTexts();
    for (auto _ : state) {
        grid.ClearDataArea();
        grid.SetFillStyle(0);
        grid.SetRows(TableRows);
        for (int r = 1; r < TableRows; ++r) {
            const QStringList& row = texts[static_cast<std::size_t>(r - 1)];
            grid.SetRow(r);
            for (int c = 0; c < TableCols; ++c) {
                grid.SetCol(c);
                grid.SetText(row[c]);
            }
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ClearAndFillThroughText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    purselane::KeepNumbersLocaleFree();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
