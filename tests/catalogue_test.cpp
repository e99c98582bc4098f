#include "engine/catalogues.h"

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

struct SignRowExpectation {
    int row;
    const char *key;
    const char *keywords;
    const char *english;
    const char *daySign;
    const char *god;
};

const SignRowExpectation signRows[] = {
    {0, "BATZ - (CHUEN)", "Witty and demonstrative", "Aligator", "Ollin", "Huehuecoyotl"},
    {10, "IMOSH - (IMIX)", "Protective and dominating", "Monkey", "Mazatl", "Tlazolteotl"},
    {11, "IK - (IK)", "Clever, lively, and multifaceted", "Grass", "Miquiztli", "Xipe Totec"},
    {16, "KIEJ - (MANIK)", "Nomadic and cooperative", "Earthquake", "Cipactli", "Xochiquetzal"},
    {17, "KANIL - (LAMAT)", "Witty and jolly", "Knife", "Xochital", "Tonacatecuhtli"},
    {19, "TZI - (OC)", "Helpful and loyal", "Flower", "Tecpatl", "Tepeyollotl"},
};

TEST(DaySignCatalogue, ShortFieldsAreExactlyAsListed) {
    for (const SignRowExpectation &expected : signRows) {
        const DaySignRow *row = findDaySignRow(QString::fromLatin1(expected.key));
        ASSERT_EQ(row, &DaySignCatalogue()[expected.row]) << expected.key;
        EXPECT_EQ(row->DaySignKeywords, QString::fromLatin1(expected.keywords));
        EXPECT_EQ(row->DaySignEnglish, QString::fromLatin1(expected.english));
        EXPECT_EQ(row->DaySign, QString::fromLatin1(expected.daySign));
        EXPECT_EQ(row->DaySignGod, QString::fromLatin1(expected.god));
    }
}

TEST(DaySignCatalogue, EachMayanDayFindsOnlyItsOwnRow) {
    for (int r = 0; r < DayNameCount; ++r) {
        const QString &name = mayanDayNames()[r];
        EXPECT_EQ(findDaySignRow(name), &DaySignCatalogue()[r]) << name.toStdString();
        EXPECT_EQ(findDaySignRow(name.toLower()), nullptr) << name.toStdString();
        EXPECT_EQ(findDaySignRow(name + u' '), nullptr) << name.toStdString();
    }
    EXPECT_EQ(findDaySignRow(QString()), nullptr);
}

TEST(DaySignCatalogue, PositionSelectsRowOfItsMayanDay) {
    EXPECT_EQ(findDaySignRow(mayanDayOf(1)), &DaySignCatalogue()[0]);
    EXPECT_EQ(findDaySignRow(mayanDayOf(260)), &DaySignCatalogue()[19]);
}

TEST(DayNoCatalogue, ShortFieldsAreExactlyAsListed) {
    const std::pair<const char *, const char *> rows[DayNumberCount] = {
        {"1 (Ce)", "Xiuhtecuhtli"},
        {"2 (Ome)", "Tlaltecuhtli"},
        {"3 (Yei)", "Chalchihuitlicue"},
        {"4 (Nahui)", "Tonatiuh"},
        {"5 (Mahcuilli)", "Tlazolteotl"},
        {"6 (Chicuacen)", "Mictlantecuhtli"},
        {"7 (Chicome)", "Centeotl"},
        {"8 (Chicuei)", "Tlaloc"},
        {"9 (Chicunahui)", "Quetzalcoatl"},
        {"10 (Mahtlactli)", "Tezcatlipoca"},
        {"11 (Mahtlactli-once)", "Chalmecatecuhtli"},
        {"12 (Mahtlactli-omome)", "Tlahuizcalpantecuhtli"},
        {"13 (Mahtlactli-omei)", "Citlalicue"},
    };
    for (int n = 1; n <= DayNumberCount; ++n) {
        const DayNoRow *row = findDayNoRow(n);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->DayNoName, QString::fromLatin1(rows[n - 1].first));
        EXPECT_EQ(row->DayNoGod, QString::fromLatin1(rows[n - 1].second));
    }
    EXPECT_EQ(findDayNoRow(0), nullptr);
    EXPECT_EQ(findDayNoRow(14), nullptr);
    EXPECT_EQ(findDayNoRow(-1), nullptr);
}

} // namespace
