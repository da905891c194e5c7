#pragma once

#include <QFile>
#include <QtGlobal>

#include <chrono>
#include <ctime>

#ifdef __linux__
#include <unistd.h>
#endif

namespace kalvo {

// Milliseconds since the process started: from the kernel's record of the start where there is one (so that
// loading the libraries counts), otherwise since staticStart (taken when the program's statics were made).
inline qint64 millisecondsSinceProcessStart(std::chrono::steady_clock::time_point staticStart) {
#ifdef __linux__
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // Fields after the command name (which may hold spaces) start after the last ')'.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        timespec boot{};
        const long ticks = sysconf(_SC_CLK_TCK);
        if (fields.size() > 19 && ticks > 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
            const double started = fields[19].toDouble() / double(ticks); // field 22: start time in ticks
            const double now = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9;
            return qint64((now - started) * 1000.0);
        }
    }
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - staticStart)
        .count();
}

} // namespace kalvo
