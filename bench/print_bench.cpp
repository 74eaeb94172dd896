// A 100-sheet batch of bingo sheets printed into a PDF, against the same squares and texts
// drawn with QPainter directly. Each side runs in a process of its own (this program started
// again with --side=<benchmark>), so that each process's peak memory is that side's alone: what
// is printed at the end are the ratios of the times and of the peak memory, program over direct.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Ratios.h"
#include "support/Headless.h"
#include "app/App.h"
#include "app/Startup.h"
#include "framework/private/Fonts.h"
#include "framework/Seams.h"
#include "game/Module1.h"
#include "shared/Addresses.h"

extern char** environ;

namespace {

constexpr int Sheets = 100;

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PdfPath(const char* name) { return Folder().filePath(name); }

void BM_BingoPrint(benchmark::State& state) {
  const std::string path = PdfPath("program.pdf").toStdString();
  fw::seams().printDialog = [path] { return fw::PrintAnswer{path}; };
  for (auto _ : state) {
    Module1::BatchSize = Sheets;
    Module1::CardNumber = 1;
    App::Instance().BingoPrint();
  }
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
}

BENCHMARK(BM_BingoPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDirect)->Unit(benchmark::kMillisecond);

constexpr const char* Program = "BM_BingoPrint";
constexpr const char* Direct = "BM_QPainterDirect";
constexpr const char* Toolkit = "toolkit";  // what both sides start from, measuring nothing
constexpr const char* SideFlag = "--side=";

// One side, in this process: the benchmark named side only. The program's side starts the
// application object as the program does; the direct side needs nothing of the program.
int RunSide(int argc, char** argv, const std::string& side) {
  if (side == Toolkit) {
    harness::Headless headless(argc, argv);
    return 0;
  }
  return bench::Run(argc, argv, [&side] {
    if (side == Program) startup::EarlyStartup();
    return true;
  });
}

struct Side {
  double seconds = 0;  // the median over the repetitions, or the one run's
  double peakMegabytes = 0;
};

// The real time of side in the benchmark library's JSON output, in seconds.
std::optional<double> TimeIn(const QString& json, const std::string& side) {
  QFile file(json);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<double> iteration, median;
  for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object()["benchmarks"].toArray()) {
    const QJsonObject run = value.toObject();
    if (run["run_name"].toString().toStdString() != side || run["error_occurred"].toBool()) continue;
    const QString unit = run["time_unit"].toString();
    const double scale = unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1;
    const double seconds = run["real_time"].toDouble() * scale;
    if (run["run_type"].toString() == "iteration" && !iteration) iteration = seconds;
    if (run["run_type"].toString() == "aggregate" && run["aggregate_name"].toString() == "median") median = seconds;
  }
  return median ? median : iteration;
}

// Starts this program again for side alone, with the same arguments; its report goes to this
// process's output. Its time is read back from its JSON output (none for the toolkit alone), its
// peak memory from the system. The kernel counts a child's peak from this process's own at the
// exec; this process loads the same libraries but starts no toolkit, so its own stays below
// every child's (about 19 MB against 25 MB for the toolkit alone, measured here).
std::optional<Side> Measure(int argc, char** argv, const std::string& side, const QTemporaryDir& folder) {
  const QString json = folder.filePath(QString::fromStdString(side) + ".json");
  std::vector<std::string> args = {argv[0], SideFlag + side};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  // After the given arguments, so that these win.
  args.push_back("--benchmark_filter=^" + side + "$");
  args.push_back("--benchmark_out=" + json.toStdString());
  args.push_back("--benchmark_out_format=json");
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  std::fflush(stdout);
  pid_t pid = -1;
  if (const int error = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ); error != 0) {
    std::fprintf(stderr, "print_bench: cannot start the %s side: %s\n", side.c_str(), std::strerror(error));
    return std::nullopt;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::optional<double> seconds = side == Toolkit ? 0.0 : TimeIn(json, side);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !seconds) {
    std::fprintf(stderr, "print_bench: the %s side failed\n", side.c_str());
    return std::nullopt;
  }
  return Side{*seconds, usage.ru_maxrss / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], SideFlag, std::strlen(SideFlag)) == 0) {
    const std::string side = argv[1] + std::strlen(SideFlag);
    argv[1] = argv[0];  // the side's own arguments, without the flag
    return RunSide(argc - 1, argv + 1, side);
  }
  QTemporaryDir folder;
  const std::optional<Side> program = Measure(argc, argv, Program, folder);
  const std::optional<Side> direct = program ? Measure(argc, argv, Direct, folder) : std::nullopt;
  const std::optional<Side> toolkit = direct ? Measure(argc, argv, Toolkit, folder) : std::nullopt;
  if (!toolkit) return 1;
  std::printf("peak memory of each side's process: program %.1f MB, direct QPainter %.1f MB"
              " (the offscreen toolkit alone: %.1f MB)\n",
              program->peakMegabytes, direct->peakMegabytes, toolkit->peakMegabytes);
  bench::PrintRatio("print_time", program->seconds / direct->seconds,
                    "100-sheet batch into a PDF, the program over QPainter directly");
  bench::PrintRatio("print_peak_memory", program->peakMegabytes / direct->peakMegabytes,
                    "peak memory of the process, the program printing over QPainter drawing directly");
  return 0;
}
