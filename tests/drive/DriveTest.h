#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FakeClock.h"
#include "FakeModal.h"
#include "FakeWaits.h"
#include "FareBytes.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"

// The drive over a fare folder of its own, every change of its model recorded, with no speech
// engine, no sounds and waits that return at once.
class DriveTest : public testing::Test {
  protected:
    void SetUp() override {
        options.FareDataFolder = folder.path();
        options.AnnounceDataFolder = folder.path();
        QObject::connect(&drive.model(), &drive::BusModel::changed,
                         [this](const drive::BusState& state, drive::BusParts parts) {
                             changes.push_back({state, parts});
                         });
        QObject::connect(&drive, &drive::BusDrive::routeRefused, [this] { ++refusals; });
    }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString lastMessage() const {
        return modal.messages.empty() ? QString() : modal.messages.back().text;
    }

    // Sets route 3 of `stops` stops (stop k lights 10 k + c in cell c) at `section`.
    void setRoute(int stops, int section = 1) {
        write(u"3.hy3"_qs, FareBytes::route(stops));
        drive.setRoute(u"3"_qs, QString::number(section));
        ASSERT_TRUE(drive.state().routeSet);
        changes.clear();
    }

    QVariant cell(int n) const { return drive.state().cells[n].value; }

    static Options quietOptions() {
        Options options = DefaultOptions();
        options.SoundRouteSet.clear();
        options.StepSound.File.clear();
        return options;
    }

    FakeModal modal;
    FakeWaits waits;
    FakeClock clock;
    QTemporaryDir folder;
    Options options = quietOptions();
    drive::TapePlayer tape{options};
    drive::BusDrive drive{options, tape};
    std::vector<std::pair<drive::BusState, drive::BusParts>> changes;
    int refusals = 0;
};
