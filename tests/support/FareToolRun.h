#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include "faretool/FareTool.h"

// faretool run inside the test's process on files in a folder of the test's own, with what it
// printed kept.
class FareToolRun : public testing::Test {
  protected:
    int run(const QStringList& arguments) {
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        return FareTool::Run(arguments, outStream, errStream);
    }

    QByteArray read(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString out;
    QString err;
};
