// fuzz_inputs TARGET [FOLDER]: prints the libFuzzer flags of TARGET from the table of
// InputLimits.h, one a line, and with FOLDER writes the target's corpus input near its limit
// there as "near-the-limit". scripts/fuzz runs it before each run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "InputLimits.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const FuzzInputs::Target* target =
        arguments.isEmpty() ? nullptr : FuzzInputs::Find(arguments.first());
    if (!target || arguments.size() > 2) {
        err << "usage: fuzz_inputs TARGET [FOLDER]\ntargets:";
        for (const FuzzInputs::Target& known : FuzzInputs::Targets())
            err << ' ' << known.name;
        err << '\n';
        return 2;
    }
    if (arguments.size() == 2) {
        QFile file(QDir(arguments[1]).filePath(QStringLiteral("near-the-limit")));
        const QByteArray bytes = FuzzInputs::NearLimitInput(*target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            err << "cannot write " << file.fileName() << ": " << file.errorString() << '\n';
            return 1;
        }
    }
    for (const QString& flag : FuzzInputs::FuzzerFlags(*target))
        out << flag << '\n';
    return 0;
}
