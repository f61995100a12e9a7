/*
 * Takes a feed through the whole chain, from the import to the fares on the panel. FareTool::Run
 * writes the files to a temporary folder and checks them, then the started program reads that
 * folder and is driven by clicks. The files must exist and the folder options be set before the
 * route is keyed in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "StartedProgram.h"
#include "TestFeed.h"
#include "board/DigitCell.h"
#include "faretool/FareTool.h"

namespace {

class ImportedRouteDrive : public StartedProgram {
  protected:
    int faretool(const QStringList& arguments) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int exit = FareTool::Run(arguments, outStream, errStream);
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(exit, FareTool::Success) << out.toStdString() << err.toStdString();
        return exit;
    }

    std::vector<QVariant> cells(int count) {
        std::vector<QVariant> values;
        for (int cell = 1; cell <= count; ++cell)
            values.push_back(board().fareCell(cell).Value());
        return values;
    }

    QTemporaryDir dir;
};

// The import's files pass the checker, and route 10 keyed in on the panel shows its fares
// stop by stop, the pair without a fare as -1.
TEST_F(ImportedRouteDrive, KeyedRouteShowsTheImportedFares) {
    ASSERT_EQ(faretool({"gtfs", TestFeed::Folder(), "--out", dir.path()}), FareTool::Success);
    QStringList checked{"check"};
    for (const QString& name : QDir(dir.path()).entryList({"*.hy3"}, QDir::Files))
        checked << dir.filePath(name);
    // The word check and four files, one for each imported route; otherwise an empty folder could
    // go unnoticed.
    ASSERT_EQ(checked.size(), 5);
    ASSERT_EQ(faretool(checked), FareTool::Success);

    options().FareDataFolder = dir.path();
    options().AnnounceDataFolder = dir.path();
    for (int key : {10, 1, 0, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    // front() is evaluated only when the assertion fails, so it never meets an empty list.
    ASSERT_TRUE(modal.messages.empty()) << modal.messages.front().text.toStdString();
    EXPECT_EQ(panel().drive().route().StopCount, 4);
    EXPECT_EQ(panel().drive().table().Slot(2).StopName, u"本町,一丁目"_qs);
    EXPECT_EQ(cells(3), (std::vector<QVariant>{170, 0, 0}));

    for (int step = 0; step < 3; ++step)
        panel().stepButton(1).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 4);
    // Stop 4 issues ticket 3: cell 2 is the pair without a fare, and cell 4 belongs to no ticket
    // issued yet.
    EXPECT_EQ(cells(4), (std::vector<QVariant>{250, -1, 170, 0}));
}

}  // namespace
