// SPDX-License-Identifier: GPL-3.0-or-later
// The letter rules that turn a syllable into eSpeak NG phonemes, checked
// without the synthesizer: every first syllable the game ships, the Italian
// spellings that need care, the usual first syllables of the other four
// languages, and text that must never come out as phonemes.

#include "sound/SyllablePhonemes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

struct Reading {
    const char* syllable;
    const char* phonemes;  // "" for none
};

void expectReadings(SpeechLanguage language, std::initializer_list<Reading> readings)
{
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.syllable);
        EXPECT_EQ(syllablePhonemes(r.syllable, language).value_or(""), r.phonemes);
    }
}

constexpr SpeechLanguage kAllLanguages[] = {SpeechLanguage::Italian, SpeechLanguage::English,
                                            SpeechLanguage::French, SpeechLanguage::German,
                                            SpeechLanguage::Spanish};

} // namespace

// A word added to the shipped pictures fails here until its syllable is
// heard and its phonemes written down.
TEST(SyllablePhonemes, EveryShippedItalianFirstSyllable)
{
    const std::map<std::string, std::string> expected = {
        {"a", "'a"}, {"al", "'al"}, {"am", "'am"}, {"an", "'an"}, {"ar", "'a@-*"}, {"au", "'aU"},
        {"ba", "b'a"}, {"bar", "b'a@-*"}, {"be", "b'e"}, {"bi", "b'i"}, {"boc", "b'ok"}, {"brac", "b@-*'ak"},
        {"ca", "k'a"}, {"cac", "k'ak"}, {"caf", "k'af"}, {"cal", "k'al"}, {"can", "k'an"}, {"cap", "k'ap"},
        {"chi", "k'i"}, {"chia", "kj'a"}, {"chioc", "kj'ok"}, {"ci", "tS'i"}, {"cit", "tS'it"}, {"co", "k'o"},
        {"coc", "k'ok"}, {"con", "k'on"}, {"cuo", "kU'O"},
        {"da", "d'a"}, {"del", "d'el"}, {"den", "d'en"},
        {"e", "'e"},
        {"far", "f'a@-*"}, {"fio", "fj'o"}, {"fo", "f'o"}, {"for", "f'o@-*"}, {"fra", "f@-*'a"},
        {"ful", "f'ul"}, {"fun", "f'un"}, {"fuo", "fU'O"},
        {"gal", "g'al"}, {"gam", "g'am"}, {"gat", "g'at"}, {"ge", "dZ'e"}, {"gi", "dZ'i"}, {"goc", "g'ok"},
        {"guan", "gw'an"},
        {"lam", "l'am"}, {"lat", "l'at"}, {"le", "l'e"}, {"let", "l'et"}, {"li", "l'i"}, {"lin", "l'in"},
        {"lu", "l'u"},
        {"ma", "m'a"}, {"me", "m'e"}, {"mie", "mj'E"}, {"mo", "m'o"}, {"mon", "m'on"}, {"muc", "m'uk"},
        {"na", "n'a"}, {"nu", "n'u"},
        {"o", "'o"}, {"oc", "'ok"}, {"om", "'om"}, {"or", "'o@-*"},
        {"pa", "p'a"}, {"pal", "p'al"}, {"pan", "p'an"}, {"pe", "p'e"}, {"pie", "pj'E"}, {"pin", "p'in"},
        {"piz", "p'its"}, {"po", "p'o"}, {"pol", "p'ol"}, {"por", "p'o@-*"}, {"pul", "p'ul"},
        {"ra", "@-*'a"}, {"raz", "@-*'ats"}, {"ro", "@-*'o"},
        {"sa", "s'a"}, {"scar", "sk'a@-*"}, {"sciar", "S'a@-*"}, {"scim", "S'im"}, {"se", "s'e"},
        {"sec", "s'ek"}, {"ser", "s'e@-*"}, {"so", "s'o"}, {"spaz", "sp'ats"}, {"stel", "st'el"},
        {"sti", "st'i"},
        {"tam", "t'am"}, {"tar", "t'a@-*"}, {"te", "t'e"}, {"ti", "t'i"}, {"to", "t'o"}, {"tor", "t'o@-*"},
        {"trat", "t@-*'at"}, {"tre", "t@-*'e"}, {"trom", "t@-*'om"},
        {"u", "'u"}, {"uo", "w2'O"},
        {"ve", "v'e"}, {"vol", "v'ol"}, {"vul", "v'ul"},
        {"ze", "dz'e"},
    };
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(QUENDO_SOURCE_DIR "/data/immagini")) {
        const std::string name = entry.path().filename().string();
        shipped.insert(name.substr(0, name.find('-')));
    }
    ASSERT_GE(shipped.size(), 100u);
    for (const std::string& syllable : shipped) {
        SCOPED_TRACE(syllable);
        const auto found = expected.find(syllable);
        ASSERT_NE(found, expected.end()) << "a shipped first syllable this table does not know";
        EXPECT_EQ(syllablePhonemes(syllable, SpeechLanguage::Italian).value_or(""), found->second);
    }
}

TEST(SyllablePhonemes, ItalianSpellingsThatNeedCare)
{
    expectReadings(SpeechLanguage::Italian, {
        // glides keep two vowel letters one beat; ie and uo are open
        {"chia", "kj'a"}, {"fio", "fj'o"}, {"pia", "pj'a"}, {"via", "vj'a"}, {"mie", "mj'E"},
        {"pie", "pj'E"}, {"cuo", "kU'O"}, {"buo", "bU'O"}, {"nuo", "nU'O"}, {"scuo", "skU'O"},
        {"uo", "w2'O"}, {"qua", "kw'a"}, {"quo", "kw'O"}, {"gua", "gw'a"}, {"più", "pj'u"},
        {"mai", "m'aj"}, {"poi", "p'oj"}, {"lui", "lU'i"}, {"au", "'aU"},
        // a silent i only softens c, g and sc
        {"cia", "tS'a"}, {"gia", "dZ'a"}, {"scia", "S'a"}, {"cie", "tS'E"}, {"ciò", "tS'O"},
        {"giù", "dZ'u"},
        // gli, gn, sc, ch, gh
        {"glia", "l^'a"}, {"gli", "l^'i"}, {"glie", "l^'e"}, {"glo", "gl'o"}, {"gno", "n^'o"},
        {"sce", "S'e"}, {"sci", "S'i"}, {"sche", "sk'e"}, {"scal", "sk'al"}, {"ghi", "g'i"},
        {"ghia", "gj'a"},
        // s voiced before a voiced consonant, z, h, doubles, capitals
        {"spa", "sp'a"}, {"sme", "zm'e"}, {"sbar", "zb'a@-*"}, {"zuc", "dz'uk"}, {"pizz", "p'its:"},
        {"gatt", "g'at:"}, {"cqua", "k:w'a"}, {"ha", "'a"}, {"ho", "'o"}, {"xi", "ks'i"}, {"yo", "j'o"},
        {"CHIA", "kj'a"}, {"Glia", "l^'a"}, {"GI\xC3\x99", "dZ'u"},
    });
}

TEST(SyllablePhonemes, SpanishFirstSyllables)
{
    expectReadings(SpeechLanguage::Spanish, {
        {"ca", "k'a"}, {"que", "k'e"}, {"gui", "g'i"}, {"güe", "gw'e"}, {"guan", "gw'an"},
        {"gen", "x'en"}, {"ji", "x'i"}, {"ce", "T'e"}, {"za", "T'a"}, {"pez", "p'eT"}, {"cho", "tS'o"},
        {"lla", "l^'a"}, {"ni", "n'i"}, {"ñu", "n^'u"}, {"ra", "R2'a"}, {"tren", "t**'en"},
        {"mar", "m'ar"}, {"ár", "'ar"}, {"hue", "w'e"}, {"hie", "j'e"}, {"ya", "J^'a"}, {"cie", "Tj'e"},
        {"ciu", "Tj'u"}, {"hay", "'aI"}, {"muy", "m'uI"}, {"rey", "R2'eI"}, {"au", "'aU"}, {"íz", "'iT"},
        {"va", "b'a"}, {"y", "'i"},
    });
}

TEST(SyllablePhonemes, FrenchFirstSyllables)
{
    expectReadings(SpeechLanguage::French, {
        {"é", "'e"}, {"pa", "p'a"}, {"chat", "S'a"}, {"che", "S'@"}, {"re", "r'@"}, {"chè", "S'E"},
        {"mou", "m'u"}, {"oi", "w'a"}, {"voi", "vw'a"}, {"oui", "w'i"}, {"eau", "'o"}, {"lait", "l'E"},
        {"nei", "n'E"}, {"feu", "f'Y"}, {"fleur", "fl'Wr"}, {"cœur", "k'Wr"}, {"œuf", "'Wf"},
        {"chien", "Sj'E~"}, {"sin", "s'E~"}, {"main", "m'E~"}, {"dent", "d'A~"}, {"gant", "g'A~"},
        {"mon", "m'O~"}, {"lu", "l'y"}, {"gi", "Z'i"}, {"ce", "s'@"}, {"loup", "l'u"}, {"nez", "n'e"},
        {"pied", "pj'e"}, {"por", "p'Or"}, {"vé", "v'e"}, {"fraise", "fr'Ez"},
    });
}

TEST(SyllablePhonemes, GermanFirstSyllables)
{
    expectReadings(SpeechLanguage::German, {
        {"Schu", "S'u:"}, {"Ha", "h'A:"}, {"Kat", "k'at"}, {"Hund", "h'Unt"}, {"Fisch", "f'IS"},
        {"Bie", "b'i:"}, {"Kuh", "k'u:"}, {"Huhn", "h'u:n"}, {"Fuß", "f'u:s"}, {"Ei", "'aI"},
        {"Maus", "m'aUs"}, {"Eu", "'OY"}, {"Kä", "k'E:"}, {"Lö", "l'Y:"}, {"Löf", "l'Wf"},
        {"Tür", "t'y:r"}, {"Müt", "m'yt"}, {"ich", "'IC"}, {"Milch", "m'IlC"}, {"Nacht", "n'axt"},
        {"euch", "'OYC"}, {"Fuchs", "f'Uks"}, {"Stern", "St'Ern"}, {"Spiel", "Sp'i:l"},
        {"Zwerg", "tsv'Erk"}, {"Quel", "kv'El"}, {"Vo", "f'o:"}, {"Son", "z'On"}, {"Ball", "b'al"},
        {"Ob", "'Op"}, {"Tag", "t'A:k"}, {"Zug", "ts'u:k"},
    });
}

TEST(SyllablePhonemes, EnglishFirstSyllables)
{
    expectReadings(SpeechLanguage::English, {
        {"cat", "k'at"}, {"dog", "d'0g"}, {"duck", "d'Vk"}, {"fish", "f'IS"}, {"ti", "t'aI"},
        {"ba", "b'eI"}, {"ro", "r'oU"}, {"mu", "mj'u:"}, {"cake", "k'eIk"}, {"kite", "k'aIt"},
        {"bee", "b'i:"}, {"rain", "r'eIn"}, {"boat", "b'oUt"}, {"moon", "m'u:n"}, {"book", "b'Uk"},
        {"house", "h'aUs"}, {"boy", "b'OI"}, {"car", "k'A@"}, {"bird", "b'3:d"}, {"hor", "h'O@"},
        {"ball", "b'O:l"}, {"queen", "kw'i:n"}, {"king", "k'IN"}, {"knife", "n'aIf"}, {"chair", "tS'e@"},
        {"gi", "dZ'aI"}, {"yel", "j'El"}, {"girl", "g'3:l"}, {"snow", "sn'oU"}, {"eye", "'aI"},
    });
}

// Only sounds from the tables reach the phoneme input: anything else is
// refused whole, whatever letters it also holds.
TEST(SyllablePhonemes, TextOutsideTheRulesHasNoPhonemes)
{
    const char* refused[] = {
        "", "ca1", "[[", "ca]]", "[[k'a]]", "]]ca[[", "<b>ca</b>", "ca&amp;", "c a", "ca\n", "ca'",
        "k'a", "ca-", "ca.", "pst", "h", "\xC3", "ca\xE0", "\xC0\xA1", "\xED\xA0\x80", "ca\xF0\x9F\x90\x88",
        "casacasacasacasaca",
    };
    for (SpeechLanguage language : kAllLanguages)
        for (const char* text : refused) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(syllablePhonemes(text, language).has_value());
        }
    // Letters the Italian rules leave to the text reader (loans).
    EXPECT_FALSE(syllablePhonemes("ju", SpeechLanguage::Italian).has_value());
    EXPECT_FALSE(syllablePhonemes("web", SpeechLanguage::Italian).has_value());
}

TEST(SyllablePhonemes, NoInputOpensOrClosesThePhonemeInput)
{
    // Every pair of printable ASCII characters, in every language: what
    // comes out is mnemonics only, never a bracket or markup.
    for (SpeechLanguage language : kAllLanguages)
        for (char a = ' '; a <= '~'; ++a)
            for (char b = ' '; b <= '~'; ++b) {
                const std::optional<std::string> phonemes = syllablePhonemes(std::string{a, b}, language);
                if (phonemes)
                    ASSERT_EQ(phonemes->find_first_of("[]<>&\" \t\n"), std::string::npos)
                        << a << b << " -> " << *phonemes;
            }
}
