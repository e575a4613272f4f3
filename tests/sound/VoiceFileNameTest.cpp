// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's recording is found by the picture's name alone, and the word
// read aloud is the one the picture's name spells.

#include "core/PictureNames.h"

#include <gtest/gtest.h>

TEST(VoiceFileName, SitsBesideThePictureWithTheWavExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/x/immagini/ca-sa.jpg", "/x/immagini/ca-sa.wav"},
        {"/x/immagini/CA-SA.JPG", "/x/immagini/CA-SA.wav"},
        {"ca-sa.Jpg", "ca-sa.wav"},
        {"a.jpg.jpg", "a.jpg.wav"},
        {".jpg", ".wav"},
        {"/x/ca-sa.png", ""},
        {"/x/ca-sa.jpgx", ""},
        {"jpg", ""},
        {"", ""},
    };
    for (const auto& [picture, voice] : cases)
        EXPECT_EQ(voiceFileFor(picture), voice) << picture;
}

TEST(VoiceFileName, SpelledWordJoinsTheSyllables)
{
    EXPECT_EQ(spelledWord("ca-sa.jpg"), "casa");
    EXPECT_EQ(spelledWord("FAR-FAL-LA.JPG"), "FARFALLA");
    EXPECT_EQ(spelledWord("mela.jpg"), "mela");
    EXPECT_EQ(spelledWord(".jpg"), "");
}
