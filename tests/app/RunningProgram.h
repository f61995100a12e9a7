#pragma once

#include <sys/stat.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <csignal>

// The program started as a user starts it, watched from the outside.

// Whether the process has a handler of its own for `signal`, from its status in /proc.
inline bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask >> (signal - 1)) & 1u;
        }
    }
    return false;
}

// Starts `path` and waits until its event loop takes SIGTERM; its standard error is passed
// on unless `errors` says otherwise.
inline bool startTakingSignals(
    QProcess& program, const QString& path,
    QProcess::ProcessChannelMode errors = QProcess::ForwardedErrorChannel) {
    program.setProgram(path);
    program.setProcessChannelMode(errors);
    program.start();
    if (!program.waitForStarted())
        return false;
    QElapsedTimer started;
    started.start();
    while (!catches(program.processId(), SIGTERM) && started.elapsed() < 10000) {
        if (program.waitForFinished(5))
            return false;
    }
    return catches(program.processId(), SIGTERM);
}

// Sends SIGTERM until the program has ended; false when it would not.
inline bool terminate(QProcess& program) {
    for (int asked = 0; asked < 50; ++asked) {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        if (program.waitForFinished(200))
            return true;
    }
    program.kill();
    program.waitForFinished();
    return false;
}

inline ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}
