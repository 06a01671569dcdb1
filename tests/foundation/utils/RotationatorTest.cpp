/*
 * Checks that a spinner turns by a fixed angle per frame, whatever time the frame took: three
 * frames of 10 degrees make 30, where turning by elapsed time would give about 5. The copy is made
 * before the first frame, so reaching the same angle shows that it took the direction over.
 */
#include "foundation/utils/Rotationator.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(RotationatorTest, TurnsByItsDirectionEveryFrameWhateverTheFrameTimeAndCopiesKeepIt)
{
    engine::Scene scene;
    engine::Object& spinner = scene.CreateObject("spinner");
    spinner.AddComponent<Rotationator>().SetRotationDirection({0, 0, 10});
    engine::Object& copy = scene.Instantiate(spinner);

    for (float delta : {0.001f, 0.5f, 1.0f / 60}) {
        scene.Advance(delta);
        scene.FinishFrame();
    }
    EXPECT_NEAR(spinner.Rect().LocalEulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(copy.Rect().LocalEulerAngles().z, 30, 1e-3);
}

} // namespace
