#pragma once

#include <malloc.h>

#include <QFile>
#include <functional>

// The most memory `work` takes, in bytes above what the process holds before it: the kernel's
// peak resident size, reset before `work` runs, less the resident size then. Memory the
// allocator kept from earlier work is given back first, so `work` cannot hide in it.
// -1 where the kernel does not tell.
inline double PeakBytesOf(const std::function<void()>& work) {
    const auto statusField = [](const QByteArray& name) -> double {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(name + ':'))
                return line.mid(name.size() + 1).trimmed().split(' ').front().toDouble() * 1024;
        }
        return -1;
    };
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const double before = statusField("VmRSS");
    work();
    const double peak = statusField("VmHWM");
    return before < 0 || peak < 0 ? -1 : peak - before;
}
