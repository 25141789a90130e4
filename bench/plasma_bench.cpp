// SPDX-License-Identifier: MIT
// A month's labels in Plasma's clock: the time from asking a calendar
// plugin for the 42 days of a month view to its subLabelReady, for our
// plugin and for Plasma's alternate calendar set to Islamic, in one run
// (median of 201 asks each, alternating). Both plugins are found and
// loaded as the clock finds them, by id among "plasmacalendarplugins".
//   plasma_bench        (QT_PLUGIN_PATH with the build's plugins/ first)
#include <CalendarEvents/CalendarEventsPlugin>
#include <KPluginMetaData>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using Plugin = CalendarEvents::CalendarEventsPlugin;

namespace {

Plugin* laden(const QString& kennung, QPluginLoader& lader) {
  for (const KPluginMetaData& p :
       KPluginMetaData::findPlugins(QStringLiteral("plasmacalendarplugins"))) {
    if (p.pluginId() != kennung) continue;
    lader.setFileName(p.fileName());
    if (lader.load()) return qobject_cast<Plugin*>(lader.instance());
  }
  return nullptr;
}

// Nanoseconds from the ask to the month's labels (the alternate calendar
// of Plasma 6 answers from a thread, so the event loop runs until then).
qint64 ein_monat(Plugin* p, const QDate& start) {
  QEventLoop schleife;
  bool da = false;
  const auto c = QObject::connect(p, &Plugin::subLabelReady, &schleife,
                                  [&](const QHash<QDate, Plugin::SubLabel>&) {
                                    da = true;
                                    schleife.quit();
                                  });
  QElapsedTimer uhr;
  uhr.start();
  p->loadEventsForDateRange(start, start.addDays(41));
  if (!da) {
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
    schleife.exec();
  }
  const qint64 ns = uhr.nsecsElapsed();
  QObject::disconnect(c);
  return da ? ns : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir heim;
  qputenv("XDG_CONFIG_HOME", heim.path().toUtf8());
  QFile datei(heim.path() +
              QStringLiteral("/plasma_calendar_alternatecalendar"));
  if (!datei.open(QIODevice::WriteOnly) ||
      datei.write("[General]\ncalendarSystem=IslamicCivil\n") < 0) {
    return 1;
  }
  datei.close();
  QCoreApplication app(argc, argv);
  QPluginLoader l1, l2;
  Plugin* unser = laden(QStringLiteral("jebeemdatum"), l1);
  Plugin* islamisch = laden(QStringLiteral("alternatecalendar"), l2);
  if (unser == nullptr || islamisch == nullptr) {
    std::fprintf(stderr,
                 "Kalendermodule fehlen (jebeemdatum auf QT_PLUGIN_PATH, "
                 "alternatecalendar aus plasma-calendar-addons)\n");
    return 1;
  }
  std::vector<qint64> a, b;
  for (int i = 0; i < 201; ++i) {
    // A new month each time, so that no cache answers.
    const QDate start = QDate(2272, 4, 1).addMonths(i % 48 - 24);
    a.push_back(ein_monat(unser, start.addDays(1 - start.dayOfWeek())));
    b.push_back(ein_monat(islamisch, start.addDays(1 - start.dayOfWeek())));
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  const double ma = static_cast<double>(a[a.size() / 2]) / 1000.0;
  const double mb = static_cast<double>(b[b.size() / 2]) / 1000.0;
  std::printf("J'ebeem-Datum, 42 Tage: %.1f µs\n", ma);
  std::printf("Alternativer Kalender (islamisch), 42 Tage: %.1f µs\n", mb);
  std::printf("Verhältnis: %.2f\n", ma / mb);
  return a.front() < 0 || b.front() < 0 ? 1 : 0;
}
