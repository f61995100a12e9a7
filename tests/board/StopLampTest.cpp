#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "board/BoardLayout.h"
#include "board/BoardScale.h"
#include "board/StopLamp.h"
#include "stopname/StopNameDisplay.h"

namespace {

class StopLampTest : public StartedProgram {
  protected:
    QImage lamp(bool lit) {
        drive::BusState state;
        state.stopRequested = lit;
        board().showBus(state, drive::BusPart::StopRequest);
        return board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

// Unlit, the board is the picture it shows without a lamp; lit, only the lamp's place changes,
// to the lamp colour with its text drawn in, at 1x and at 2x alike.
TEST_F(StopLampTest, LitAndUnlitAtOneAndTwo) {
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        board().setScale(k);
        const QImage before = board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage unlit = lamp(false);
        EXPECT_EQ(unlit, before);
        const QImage lit = lamp(true);
        EXPECT_TRUE(board().stopLamp().Lit());
        EXPECT_EQ(lamp(false), before);
        EXPECT_FALSE(board().stopLamp().Lit());

        const QRect place = BoardScale::Scaled(StopLamp::Place, k);
        int lampPixels = 0;
        int textPixels = 0;
        bool outsideSame = true;
        for (int y = 0; y < lit.height(); ++y) {
            for (int x = 0; x < lit.width(); ++x) {
                const QColor pixel = lit.pixelColor(x, y);
                if (!place.contains(x, y)) {
                    outsideSame &= pixel == before.pixelColor(x, y);
                    continue;
                }
                lampPixels += pixel == StopLamp::LitColor ? 1 : 0;
                textPixels += pixel == StopLamp::TextColor ? 1 : 0;
            }
        }
        EXPECT_TRUE(outsideSame);
        // Most of the lamp is its colour; its text is drawn at the scale, so its solid strokes
        // grow with the area.
        EXPECT_GT(lampPixels, place.width() * place.height() / 2);
        EXPECT_GT(textPixels, 60 * k * k);
        // The lamp's edge stands where the place says, inset by one pixel of the scale.
        EXPECT_EQ(lit.pixelColor(place.center().x(), place.top() + 2 * k), StopLamp::LitColor);
        EXPECT_EQ(lit.pixelColor(place.center().x(), place.top()),
                  before.pixelColor(place.center().x(), place.top()));
    }
}

// The lamp hides no fare cell, ticket number or stop-name dot.
TEST(StopLampPlace, HidesNothingOfTheBoard) {
    const QRect place = StopLamp::Place;
    EXPECT_TRUE(QRect(0, 0, BoardLayout::Width, BoardLayout::Height).contains(place));
    EXPECT_FALSE(place.intersects(BoardLayout::StopNameRect));
    for (int i = 1; i <= 32; ++i) {
        EXPECT_FALSE(place.intersects(BoardLayout::CellRect(i))) << i;
        EXPECT_FALSE(place.intersects(BoardLayout::LabelRect(i))) << i;
    }
}
