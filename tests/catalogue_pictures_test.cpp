#include "engine/catalogues.h"
#include "resources/imagelists.h"

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

// Every value a reading can carry into a picture field has a picture with exactly that key.
TEST(CataloguePictures, EveryCatalogueValueFindsItsPicture) {
    for (const DaySignRow &row : DaySignCatalogue()) {
        EXPECT_TRUE(findPicture(imgDaySign(), row.DaySign)) << row.DaySign.toStdString();
        EXPECT_TRUE(findPicture(imgDaySignGod(), row.DaySignGod)) << row.DaySignGod.toStdString();
    }
    for (const DayNoRow &row : DayNoCatalogue()) {
        EXPECT_TRUE(findPicture(imgDayNo(), row.DayNoName)) << row.DayNoName.toStdString();
        EXPECT_TRUE(findPicture(imgDayNoGod(), row.DayNoGod)) << row.DayNoGod.toStdString();
    }
}

} // namespace
