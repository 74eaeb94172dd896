// A 100-sheet batch of bingo sheets printed into a PDF, against the same squares and texts
// drawn with QPainter directly. Prints the time ratio and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

#include "BenchSupport.h"
#include "shared/Addresses.h"
#include "app/App.h"
#include "app/Startup.h"
#include "framework/Fonts.h"
#include "framework/Seams.h"
#include "game/Module1.h"

namespace {

constexpr int Sheets = 100;

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PdfPath(const char* name) { return Folder().filePath(name); }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_BingoPrint(benchmark::State& state) {
  const std::string path = PdfPath("program.pdf").toStdString();
  fw::seams().printDialog = [path] { return fw::PrintAnswer{path}; };
  for (auto _ : state) {
    Module1::BatchSize = Sheets;
    Module1::CardNumber = 1;
    App::Instance().BingoPrint();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

// The same 100 squares, 20 letters, 4 header lines, 4 serial numbers, 4 "FREE" and 96 numbers
// a sheet, in the same order and with the same font changes and one shuffle of 15 values per
// column of every card.
void DrawSheet(QPainter& painter, const QFont& base, int firstSerial, std::mt19937& random) {
  auto sized = [&](int points) {
    QFont font = base;
    font.setPointSizeF(points * 72.0 / painter.device()->logicalDpiY());
    painter.setFont(font);
  };
  auto left = [](int card) { return 10 + 298 * (card % 2); };
  auto top = [](int card) { return 100 + 348 * (card / 2); };
  const QString header = QString::fromStdString("Dovrake  " + addresses::MakerWebAddress());
  for (int card = 0; card < 4; ++card)
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 5; ++column)
        painter.drawRect(QRectF(left(card) + 52 * column + 0.5, top(card) + 52 * row + 0.5, 49, 49));
  sized(30);
  for (int card = 0; card < 4; ++card)
    for (int column = 0; column < 5; ++column)
      painter.drawText(QPointF(left(card) + 18 + 52 * column, top(card) - 10), QString("BINGO"[column]));
  sized(10);
  for (int card = 0; card < 4; ++card) painter.drawText(QPointF(left(card) + 10, top(card) - 45), header);
  for (int card = 0; card < 4; ++card)
    painter.drawText(QPointF(left(card) + 110, top(card) + 150), QString::number(firstSerial + card));
  sized(30);
  std::vector<int> work(15);
  for (int column = 0; column < 5; ++column)
    for (int card = 0; card < 4; ++card) {
      std::iota(work.begin(), work.end(), 1 + 15 * column);
      std::shuffle(work.begin(), work.end(), random);
      for (int row = 0; row < 5; ++row) {
        const QPointF at(left(card) + 18 + 52 * column, top(card) + 35 + 52 * row);
        if (column == 2 && row == 2) {
          sized(14);
          painter.drawText(at, "FREE");
          sized(30);
        } else {
          painter.drawText(at, QString::number(work[static_cast<size_t>(row)]));
        }
      }
    }
}

void BM_QPainterDirect(benchmark::State& state) {
  std::mt19937 random(7);
  const QFont base(fw::InstalledFamily("Helvetica"));
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath("direct.pdf"));
    QPainter painter(&printer);
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    QPen pen(Qt::black);  // one-point outlines, as the page surface draws them
    pen.setWidthF(1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    for (int sheet = 1; sheet <= Sheets; ++sheet) {
      DrawSheet(painter, base, 4 * sheet - 3, random);
      if (sheet != Sheets) printer.newPage();
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(BM_BingoPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDirect)->Unit(benchmark::kMillisecond);

// The console report, followed by the program's time over the direct drawing's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark, otherwise its one run.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration ? !medians_.count(run.run_name.function_name)
                                            : run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        if (run.run_type == Run::RT_Aggregate) medians_.insert(run.run_name.function_name);
      }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (times_.count("BM_BingoPrint") && times_.count("BM_QPainterDirect"))
      std::printf("time ratio, program / direct QPainter: %.2f\n",
                  times_["BM_BingoPrint"] / times_["BM_QPainterDirect"]);
    std::printf("process peak memory: %.1f MB\n", PeakMegabytes());
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return bench::Run(
      argc, argv,
      [] {
        startup::EarlyStartup();
        return true;
      },
      &reporter);
}
