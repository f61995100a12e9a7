#include <QCoreApplication>

#include "DriveTest.h"

namespace {

using drive::BusPart;
using drive::StopAnnouncer;
using drive::StopButtonSettings;

// The drive with the stop button's chime and sentence recorded instead of played, and the
// announcer looking for the chime's end at every turn of the event loop.
class StopButton : public DriveTest {
  protected:
    void SetUp() override {
        DriveTest::SetUp();
        drive.stopAnnouncer().setLookEveryMs(0);
        drive.stopAnnouncer().setOutputs(
            {[this] { return settings; }, [this](const QString& file) { chimes << file; },
             [this] { return chimeSounding; }, [this](const QString& text) { spoken << text; }});
    }

    // Lets the announcer look for the chime's end.
    static void turn() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    StopButtonSettings settings;
    bool chimeSounding = false;
    QStringList chimes;
    QStringList spoken;
};

enum class Act { Press, Step, Back, RouteSet, Clear, ShowAgain };

struct After {
    Act act;
    bool lit;
    int chimes;
};

struct Sequence {
    const char* name;
    std::vector<After> steps;
};

}  // namespace

// Each press that lights the lamp sounds one chime and queues one sentence after it; the lamp
// goes out at "データ送り", a route set and a display clear, and "データ戻し" leaves it as it is.
TEST_F(StopButton, SequencesOfPressesAndStopsLightTheLampAndChimeOncePerStop) {
    const std::vector<Sequence> sequences = {
        {"press, press", {{Act::Press, true, 1}, {Act::Press, true, 1}}},
        {"press, step, press",
         {{Act::Press, true, 1}, {Act::Step, false, 1}, {Act::Press, true, 2}}},
        {"press, back, press",
         {{Act::Press, true, 1}, {Act::Back, true, 1}, {Act::Press, true, 1}}},
        {"step, back, press, back",
         {{Act::Step, false, 0},
          {Act::Back, false, 0},
          {Act::Press, true, 1},
          {Act::Back, true, 1}}},
        {"press, route set, press, press",
         {{Act::Press, true, 1},
          {Act::RouteSet, false, 1},
          {Act::Press, true, 2},
          {Act::Press, true, 2}}},
        {"press, clear, press, show again, press",
         {{Act::Press, true, 1},
          {Act::Clear, false, 1},
          {Act::Press, false, 1},
          {Act::ShowAgain, false, 1},
          {Act::Press, true, 2}}},
        {"step to the last stop and past it",
         {{Act::Step, false, 0},
          {Act::Press, true, 1},
          {Act::Step, false, 1},
          {Act::Press, true, 2},
          {Act::Step, false, 2}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        setRoute(3, 1);
        chimes.clear();
        spoken.clear();
        int step = 0;
        for (const After& after : sequence.steps) {
            SCOPED_TRACE(step++);
            switch (after.act) {
                case Act::Press:
                    drive.requestStop();
                    break;
                case Act::Step:
                    drive.stepForward();
                    break;
                case Act::Back:
                    drive.stepBack();
                    break;
                case Act::RouteSet:
                    drive.setRoute(u"3"_qs, u"1"_qs);
                    break;
                case Act::Clear:
                    drive.setDisplayCleared(true);
                    break;
                case Act::ShowAgain:
                    drive.setDisplayCleared(false);
                    break;
            }
            turn();
            EXPECT_EQ(drive.state().stopRequested, after.lit);
            EXPECT_EQ(chimes.size(), after.chimes);
            EXPECT_EQ(spoken.size(), after.chimes);
        }
    }
}

TEST_F(StopButton, NothingLightsBeforeTheFirstRouteSet) {
    drive.requestStop();
    turn();
    EXPECT_FALSE(drive.state().stopRequested);
    EXPECT_TRUE(chimes.isEmpty());
}

// Lighting and putting out each tell the views of the stop request alone, once.
TEST_F(StopButton, TheLampIsAPartOfItsOwn) {
    setRoute(3);
    drive.requestStop();
    drive.requestStop();
    drive.stepBack();
    drive.stepForward();
    std::vector<bool> lamp;
    for (const auto& [state, parts] : changes) {
        if (parts & BusPart::StopRequest) {
            EXPECT_EQ(parts, drive::BusParts(BusPart::StopRequest));
            lamp.push_back(state.stopRequested);
        }
    }
    EXPECT_EQ(lamp, (std::vector<bool>{true, false}));
}

// The sentence follows the chime's end, or the longest wait for a chime; an empty sentence says
// nothing, and the user's chime file plays in place of the built-in one.
TEST_F(StopButton, TheSentenceWaitsForTheChime) {
    setRoute(3);
    settings.sentence = u"次、停車します。"_qs;
    chimeSounding = true;
    drive.requestStop();
    turn();
    EXPECT_EQ(chimes, QStringList{StopButtonSettings::BuiltInChimeFile()});
    EXPECT_TRUE(spoken.isEmpty());
    chimeSounding = false;
    turn();
    EXPECT_EQ(spoken, QStringList{u"次、停車します。"_qs});

    drive.stepForward();
    chimeSounding = true;
    settings.chimeFile = u"/sounds/my chime.mp3"_qs;
    drive.requestStop();
    waits.advance(StopAnnouncer::LongestChimeMs - 1);
    turn();
    EXPECT_EQ(spoken.size(), 1);
    waits.advance(1);
    turn();
    EXPECT_EQ(spoken.size(), 2);
    EXPECT_EQ(chimes.back(), u"/sounds/my chime.mp3"_qs);

    drive.stepForward();
    settings.sentence.clear();
    drive.requestStop();
    chimeSounding = false;
    turn();
    EXPECT_EQ(chimes.size(), 3);
    EXPECT_EQ(spoken.size(), 2);
}

// The built-in chime is a WAV file the player can read by its name.
TEST(StopButtonChime, TheBuiltInChimeIsAWavFile) {
    const QString path = StopButtonSettings::BuiltInChimeFile();
    ASSERT_TRUE(path.endsWith(u".wav"_qs)) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(12);
    EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
    EXPECT_EQ(StopButtonSettings{}.ChimeToPlay(), path);
    EXPECT_EQ(StopButtonSettings{}.sentence, u"次、止まります。"_qs);
}
