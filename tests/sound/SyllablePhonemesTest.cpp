// SPDX-License-Identifier: GPL-3.0-or-later
// The letter rules that turn a syllable into eSpeak NG phonemes, checked
// without the synthesizer: every first syllable of each language's word set,
// the spellings that need care, and text that must never come out as
// phonemes.

#include "sound/SyllablePhonemes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Readings = std::map<std::string, std::string>;

// The first syllables of the word sets, each heard through its voice.
const Readings kItalianSet = {
    {"a", "'a"},         {"al", "'al"},       {"am", "'am"},      {"an", "'an"},       {"ar", "'a@-*"},
    {"au", "'aU"},       {"ba", "b'a"},       {"bar", "b'a@-*"},  {"be", "b'e"},       {"bi", "b'i"},
    {"boc", "b'ok"},     {"brac", "b@-*'ak"}, {"ca", "k'a"},      {"cac", "k'ak"},     {"caf", "k'af"},
    {"cal", "k'al"},     {"can", "k'an"},     {"cap", "k'ap"},    {"chi", "k'i"},      {"chia", "kj'a"},
    {"chioc", "kj'ok"},  {"ci", "tS'i"},      {"cit", "tS'it"},   {"co", "k'o"},       {"coc", "k'ok"},
    {"con", "k'on"},     {"cuo", "kU'O"},     {"da", "d'a"},      {"del", "d'el"},     {"den", "d'en"},
    {"e", "'e"},         {"far", "f'a@-*"},   {"fio", "fj'o"},    {"fo", "f'o"},       {"for", "f'o@-*"},
    {"fra", "f@-*'a"},   {"ful", "f'ul"},     {"fun", "f'un"},    {"fuo", "fU'O"},     {"gal", "g'al"},
    {"gam", "g'am"},     {"gat", "g'at"},     {"ge", "dZ'e"},     {"gi", "dZ'i"},      {"goc", "g'ok"},
    {"guan", "gw'an"},   {"lam", "l'am"},     {"lat", "l'at"},    {"le", "l'e"},       {"let", "l'et"},
    {"li", "l'i"},       {"lin", "l'in"},     {"lu", "l'u"},      {"ma", "m'a"},       {"me", "m'e"},
    {"mie", "mj'E"},     {"mo", "m'o"},       {"mon", "m'on"},    {"muc", "m'uk"},     {"na", "n'a"},
    {"nu", "n'u"},       {"o", "'o"},         {"oc", "'ok"},      {"om", "'om"},       {"or", "'o@-*"},
    {"pa", "p'a"},       {"pal", "p'al"},     {"pan", "p'an"},    {"pe", "p'e"},       {"pie", "pj'E"},
    {"pin", "p'in"},     {"piz", "p'its"},    {"po", "p'o"},      {"pol", "p'ol"},     {"por", "p'o@-*"},
    {"pul", "p'ul"},     {"ra", "@-*'a"},     {"raz", "@-*'ats"}, {"ro", "@-*'o"},     {"sa", "s'a"},
    {"scar", "sk'a@-*"}, {"sciar", "S'a@-*"}, {"scim", "S'im"},   {"se", "s'e"},       {"sec", "s'ek"},
    {"ser", "s'e@-*"},   {"so", "s'o"},       {"spaz", "sp'ats"}, {"stel", "st'el"},   {"sti", "st'i"},
    {"tam", "t'am"},     {"tar", "t'a@-*"},   {"te", "t'e"},      {"ti", "t'i"},       {"to", "t'o"},
    {"tor", "t'o@-*"},   {"trat", "t@-*'at"}, {"tre", "t@-*'e"},  {"trom", "t@-*'om"}, {"u", "'u"},
    {"uo", "w2'O"},      {"ve", "v'e"},       {"vol", "v'ol"},    {"vul", "v'ul"},     {"ze", "dz'e"},
};

// The first syllables of the Spanish picture names with what the voice says. The table shows v
// read as b ("va" -> "b'a"), a silent h ("ham" -> "'am") and accented vowels read like plain ones
// ("cá" matches "ca").
const Readings kSpanishSet = {
    {"a", "'a"},      {"am", "'am"},    {"ar", "'ar"},   {"au", "'aU"},     {"ba", "b'a"},      {"bar", "b'ar"},
    {"be", "b'e"},    {"bi", "b'i"},    {"bo", "b'o"},   {"bom", "b'om"},   {"bró", "b**'o"},   {"bu", "b'u"},
    {"bú", "b'u"},    {"ca", "k'a"},    {"cac", "k'ak"}, {"cal", "k'al"},   {"can", "k'an"},    {"cas", "k'as"},
    {"ce", "T'e"},    {"cer", "T'er"},  {"ces", "T'es"}, {"cho", "tS'o"},   {"cis", "T'is"},    {"co", "k'o"},
    {"con", "k'on"},  {"cor", "k'or"},  {"cu", "k'u"},   {"cá", "k'a"},     {"da", "d'a"},      {"del", "d'el"},
    {"di", "d'i"},    {"dra", "d**'a"}, {"e", "'e"},     {"es", "'es"},     {"fo", "f'o"},      {"fre", "f**'e"},
    {"fue", "fw'e"},  {"ga", "g'a"},    {"gi", "x'i"},   {"glo", "gl'o"},   {"go", "g'o"},      {"guan", "gw'an"},
    {"gui", "g'i"},   {"ham", "'am"},   {"he", "'e"},    {"hi", "'i"},      {"ho", "'o"},       {"hue", "w'e"},
    {"i", "'i"},      {"is", "'is"},    {"ja", "x'a"},   {"ji", "x'i"},     {"ki", "k'i"},      {"la", "l'a"},
    {"lan", "l'an"},  {"le", "l'e"},    {"li", "l'i"},   {"lla", "l^'a"},   {"lo", "l'o"},      {"lu", "l'u"},
    {"lá", "l'a"},    {"ma", "m'a"},    {"man", "m'an"}, {"mar", "m'ar"},   {"me", "m'e"},      {"mo", "m'o"},
    {"mon", "m'on"},  {"na", "n'a"},    {"nu", "n'u"},   {"o", "'o"},       {"or", "'or"},      {"pa", "p'a"},
    {"pan", "p'an"},  {"pas", "p'as"},  {"pe", "p'e"},   {"pi", "p'i"},     {"pia", "pj'a"},    {"pin", "p'in"},
    {"piz", "p'its"}, {"plá", "pl'a"},  {"po", "p'o"},   {"puer", "pw'er"}, {"pul", "p'ul"},    {"que", "k'e"},
    {"ra", "R2'a"},   {"re", "R2'e"},   {"ro", "R2'o"},  {"san", "s'an"},   {"se", "s'e"},      {"ser", "s'er"},
    {"si", "s'i"},    {"so", "s'o"},    {"som", "s'om"}, {"ta", "t'a"},     {"tam", "t'am"},    {"tar", "t'ar"},
    {"te", "t'e"},    {"ti", "t'i"},    {"to", "t'o"},   {"tor", "t'or"},   {"trac", "t**'ak"}, {"trom", "t**'om"},
    {"tu", "t'u"},    {"u", "'u"},      {"va", "b'a"},   {"ve", "b'e"},     {"ves", "b'es"},    {"vio", "bj'o"},
    {"vol", "b'ol"},  {"za", "T'a"},    {"zo", "T'o"},   {"á", "'a"},       {"ár", "'ar"},
};

// French: nasal vowels such as "con" -> "k'O~", "cy" read like "ci", and a silent final consonant
// in "trot" -> "tr'o".
const Readings kFrenchSet = {
    {"a", "'a"},       {"ai", "'E"},        {"am", "'A~"},     {"ar", "'ar"},     {"au", "'o"},    {"ba", "b'a"},
    {"bal", "b'al"},   {"bei", "b'E"},      {"bis", "b'is"},   {"bon", "b'O~"},   {"bou", "b'u"},  {"bro", "br'o"},
    {"bé", "b'e"},     {"ca", "k'a"},       {"cac", "k'ak"},   {"cas", "k'as"},   {"ce", "s'@"},   {"cha", "S'a"},
    {"chai", "S'E"},   {"cham", "S'A~"},    {"chaus", "S'os"}, {"che", "S'@"},    {"cho", "S'o"},  {"châ", "S'a"},
    {"ci", "s'i"},     {"co", "k'o"},       {"coc", "k'Ok"},   {"con", "k'O~"},   {"cou", "k'u"},  {"cra", "kr'a"},
    {"cro", "kr'o"},   {"crois", "krw'as"}, {"cy", "s'i"},     {"dau", "d'o"},    {"di", "d'i"},   {"din", "d'E~"},
    {"dra", "dr'a"},   {"en", "'A~"},       {"es", "'Es"},     {"feuil", "f'Wj"}, {"flo", "fl'o"}, {"frai", "fr'E"},
    {"fro", "fr'o"},   {"fu", "f'y"},       {"gi", "Z'i"},     {"gla", "gl'a"},   {"go", "g'o"},   {"gre", "gr'@"},
    {"gui", "g'i"},    {"gâ", "g'a"},       {"hi", "'i"},      {"ho", "'o"},      {"hé", "'e"},    {"kan", "k'A~"},
    {"ki", "k'i"},     {"la", "l'a"},       {"li", "l'i"},     {"lo", "l'o"},     {"lu", "l'y"},   {"lé", "l'e"},
    {"ma", "m'a"},     {"mai", "m'E"},      {"man", "m'A~"},   {"mar", "m'ar"},   {"me", "m'@"},   {"mo", "m'o"},
    {"mon", "m'O~"},   {"mou", "m'u"},      {"myr", "m'ir"},   {"na", "n'a"},     {"nou", "n'u"},  {"nu", "n'y"},
    {"o", "'o"},       {"oi", "w'a"},       {"or", "'Or"},     {"pa", "p'a"},     {"pan", "p'A~"}, {"pas", "p'as"},
    {"per", "p'Er"},   {"pho", "f'o"},      {"pi", "p'i"},     {"pieu", "pj'Y"},  {"pin", "p'E~"}, {"piz", "p'iz"},
    {"poi", "pw'a"},   {"pois", "pw'as"},   {"pom", "p'Om"},   {"por", "p'Or"},   {"pou", "p'u"},  {"pous", "p'us"},
    {"pê", "p'E"},     {"ra", "r'a"},       {"rai", "r'E"},    {"re", "r'@"},     {"ro", "r'o"},   {"ré", "r'e"},
    {"sa", "s'a"},     {"ser", "s'Er"},     {"sin", "s'E~"},   {"so", "s'o"},     {"sou", "s'u"},  {"su", "s'y"},
    {"ta", "t'a"},     {"tam", "t'A~"},     {"ti", "t'i"},     {"to", "t'o"},     {"tor", "t'Or"}, {"tour", "t'ur"},
    {"trac", "tr'ak"}, {"trom", "tr'O~"},   {"trot", "tr'o"},  {"tu", "t'y"},     {"té", "t'e"},   {"va", "v'a"},
    {"vi", "v'i"},     {"vio", "vj'o"},     {"voi", "vw'a"},   {"vol", "v'Ol"},   {"vé", "v'e"},   {"zè", "z'E"},
    {"â", "'a"},       {"é", "'e"},         {"î", "'i"},
};

// German: long and short vowels ("ba" -> "b'A:", "bal" -> "b'al"), s voiced before a vowel ("sa"
// -> "z'A:"), a final consonant unvoiced ("ad" -> "'A:t"), and w read as v.
const Readings kGermanSet = {
    {"a", "'A:"},        {"ad", "'A:t"},      {"af", "'af"},       {"ap", "'ap"},       {"au", "'aU"},
    {"ba", "b'A:"},      {"bal", "b'al"},     {"bi", "b'i:"},      {"bie", "b'i:"},     {"bir", "b'Ir"},
    {"blau", "bl'aU"},   {"blei", "bl'aI"},   {"blu", "bl'u:"},    {"bon", "b'On"},     {"bre", "br'e:"},
    {"bril", "br'Il"},   {"brok", "br'Ok"},   {"but", "b'Ut"},     {"com", "k'Om"},     {"del", "d'El"},
    {"di", "d'i:"},      {"dra", "dr'a"},     {"e", "'e:"},        {"ei", "'aI"},       {"eich", "'aIC"},
    {"ein", "'aIn"},     {"en", "'En"},       {"erd", "'e:rt"},    {"eu", "'OY"},       {"fahr", "f'A:r"},
    {"fern", "f'Ern"},   {"feu", "f'OY"},     {"fla", "fl'A:"},    {"fle", "fl'e:"},    {"flug", "fl'u:k"},
    {"fuß", "f'u:s"},    {"ge", "g'@"},       {"gei", "g'aI"},     {"gi", "g'i:"},      {"glüh", "gl'y:"},
    {"go", "g'o:"},      {"gur", "g'Ur"},     {"ha", "h'A:"},      {"ham", "h'am"},     {"hand", "h'ant"},
    {"hen", "h'En"},     {"ho", "h'o:"},      {"hub", "h'u:p"},    {"hum", "h'Um"},     {"i", "'i:"},
    {"in", "'In"},       {"ka", "k'A:"},      {"kaf", "k'af"},     {"kak", "k'ak"},     {"kap", "k'ap"},
    {"kar", "k'ar"},     {"kat", "k'at"},     {"ker", "k'Er"},     {"ki", "k'i:"},      {"kir", "k'Ir"},
    {"kla", "kl'A:"},    {"knob", "kn'Op"},   {"ko", "k'o:"},      {"kra", "kr'A:"},    {"kran", "kr'an"},
    {"kro", "kr'o:"},    {"ku", "k'u:"},      {"kä", "k'E:"},      {"kän", "k'En"},     {"kü", "k'y:"},
    {"last", "l'ast"},   {"lei", "l'aI"},     {"lo", "l'o:"},      {"lol", "l'Ol"},     {"luft", "l'Uft"},
    {"lö", "l'Y:"},      {"ma", "m'A:"},      {"man", "m'an"},     {"me", "m'e:"},      {"mo", "m'o:"},
    {"mu", "m'u:"},      {"nu", "n'u:"},      {"o", "'o:"},        {"ot", "'Ot"},       {"pa", "p'A:"},
    {"pan", "p'an"},     {"pfann", "pF'an"},  {"pfir", "pF'Ir"},   {"pin", "p'In"},     {"piz", "p'Its"},
    {"pu", "p'u:"},      {"ra", "r'A:"},      {"rau", "r'aU"},     {"re", "r'e:"},      {"ro", "r'o:"},
    {"rob", "r'Op"},     {"rol", "r'Ol"},     {"ruck", "r'Uk"},    {"sa", "z'A:"},      {"sche", "S'e:"},
    {"schild", "S'Ilt"}, {"schlan", "Sl'an"}, {"schlüs", "Sl'ys"}, {"schmet", "Sm'Et"}, {"schne", "Sn'E"},
    {"schnee", "Sn'e:"}, {"scho", "S'o:"},    {"schu", "S'u:"},    {"se", "z'e:"},      {"sei", "z'aI"},
    {"skor", "sk'Or"},   {"so", "z'o:"},      {"son", "z'On"},     {"spin", "Sp'In"},   {"stie", "St'i:"},
    {"ta", "t'A:"},      {"tan", "t'an"},     {"te", "t'e:"},      {"ted", "t'Et"},     {"ti", "t'i:"},
    {"to", "t'o:"},      {"trak", "tr'ak"},   {"trau", "tr'aU"},   {"trom", "tr'Om"},   {"trop", "tr'Op"},
    {"tul", "t'Ul"},     {"um", "'Um"},       {"vul", "v'Ul"},     {"was", "v'as"},     {"wel", "v'El"},
    {"wol", "v'Ol"},     {"wür", "v'yr"},     {"zahn", "ts'A:n"},  {"ze", "ts'e:"},     {"zi", "ts'i:"},
    {"zie", "ts'i:"},    {"zwie", "tsv'i:"},
};

// English: an open syllable takes the vowel's letter name ("ba" -> "b'eI", "bi" -> "b'aI"), while
// a closed one is short ("bas" -> "b'as").
const Readings kEnglishSet = {
    {"air", "'e@"},      {"am", "'am"},       {"an", "'an"},       {"ap", "'ap"},     {"av", "'av"},
    {"ba", "b'eI"},      {"back", "b'ak"},    {"bal", "b'al"},     {"bas", "b'as"},   {"base", "b'eIs"},
    {"bath", "b'aT"},    {"bea", "b'i:"},     {"bi", "b'aI"},      {"blue", "bl'u:"}, {"broc", "br'0k"},
    {"buck", "b'Vk"},    {"but", "b'Vt"},     {"ca", "k'eI"},      {"cac", "k'ak"},   {"cam", "k'am"},
    {"can", "k'an"},     {"car", "k'A@"},     {"cas", "k'as"},     {"cat", "k'at"},   {"cher", "tS'Er"},
    {"chick", "tS'Ik"},  {"chip", "tS'Ip"},   {"choc", "tS'0k"},   {"co", "k'oU"},    {"com", "k'0m"},
    {"cook", "k'Uk"},    {"croc", "kr'0k"},   {"cu", "kj'u:"},     {"cup", "k'Vp"},   {"di", "d'aI"},
    {"dol", "d'0l"},     {"don", "d'0n"},     {"drag", "dr'ag"},   {"ea", "'i:"},     {"el", "'El"},
    {"en", "'En"},       {"fla", "fl'eI"},    {"flow", "fl'aU"},   {"foot", "f'Ut"},  {"gar", "g'A@"},
    {"gi", "dZ'I"},      {"glass", "gl'as"},  {"go", "g'oU"},      {"gui", "g'I"},    {"ham", "h'am"},
    {"hedge", "h'EdZ"},  {"hel", "h'El"},     {"hip", "h'Ip"},     {"hon", "h'Vn"},   {"kan", "k'an"},
    {"kit", "k'It"},     {"la", "l'eI"},      {"lad", "l'ad"},     {"lem", "l'Em"},   {"li", "l'aI"},
    {"liz", "l'Iz"},     {"lob", "l'0b"},     {"lol", "l'0l"},     {"mag", "m'ag"},   {"mel", "m'El"},
    {"mo", "m'oU"},      {"mon", "m'Vn"},     {"moun", "m'aUn"},   {"mush", "m'VS"},  {"neck", "n'Ek"},
    {"oc", "'0k"},       {"on", "'Vn"},       {"or", "'O@"},       {"ot", "'0t"},     {"pan", "p'an"},
    {"par", "p'A@"},     {"pea", "p'i:"},     {"pen", "p'En"},     {"pep", "p'Ep"},   {"pine", "p'aIn"},
    {"piz", "p'i:ts"},   {"po", "p'oU"},      {"poo", "p'u:"},     {"pop", "p'0p"},   {"pres", "pr'Es"},
    {"pret", "pr'Et"},   {"pup", "p'Vp"},     {"ra", "r'eI"},      {"rab", "r'ab"},   {"rac", "r'ak"},
    {"rain", "r'eIn"},   {"rhi", "r'aI"},     {"rib", "r'Ib"},     {"ro", "r'oU"},    {"rock", "r'0k"},
    {"roost", "r'u:st"}, {"sail", "s'eIl"},   {"sand", "s'and"},   {"scis", "s'Is"},  {"scoot", "sk'u:t"},
    {"scor", "sk'O@"},   {"skate", "sk'eIt"}, {"sneak", "sn'i:k"}, {"snow", "sn'oU"}, {"soc", "s'0k"},
    {"spi", "sp'aI"},    {"straw", "str'O:"}, {"sun", "s'Vn"},     {"ta", "t'eI"},    {"tax", "t'aks"},
    {"ted", "t'Ed"},     {"tel", "t'El"},     {"ti", "t'aI"},      {"to", "t'oU"},    {"tooth", "t'u:T"},
    {"trac", "tr'ak"},   {"trum", "tr'Vm"},   {"tu", "t'u:"},      {"tur", "t'3:"},   {"um", "'Vm"},
    {"vi", "v'aI"},      {"vol", "v'0l"},     {"wa", "w'0"},       {"waf", "w'0f"},   {"win", "w'In"},
    {"ze", "z'i:"},
};

// Ties a language to its picture folder and to the table of readings for that folder's first
// syllables.
struct WordSet {
    SpeechLanguage language;
    const char* folder; // in data/
    // A reference to one of the namespace-scope tables above, which live as long as the program.
    const Readings& readings;
};

// The folders are looked up under data/ by EveryShippedFirstSyllableIsInItsTable, which skips any
// folder that is absent.
const WordSet kWordSets[] = {
    {SpeechLanguage::Italian, "immagini", kItalianSet},    {SpeechLanguage::Spanish, "immagini-es", kSpanishSet},
    {SpeechLanguage::French, "immagini-fr", kFrenchSet},   {SpeechLanguage::German, "immagini-de", kGermanSet},
    {SpeechLanguage::English, "immagini-en", kEnglishSet},
};

// One expected pair for expectReadings.
struct Reading {
    const char* syllable;
    // An empty string expects the syllable to be refused, because expectReadings turns a refusal
    // into "" with value_or.
    const char* phonemes; // "" for none
};

// A refusal and an empty result both compare as "", so an entry with "" passes either way.
void expectReadings(SpeechLanguage language, std::initializer_list<Reading> readings)
{
    for (const Reading& r : readings) {
        // Names the syllable in any failure, because one call checks many syllables.
        SCOPED_TRACE(r.syllable);
        EXPECT_EQ(syllablePhonemes(r.syllable, language).value_or(""), r.phonemes);
    }
}

// All five languages, so the refusal tests cover each set of rules.
constexpr SpeechLanguage kAllLanguages[] = {SpeechLanguage::Italian, SpeechLanguage::English, SpeechLanguage::French,
                                            SpeechLanguage::German, SpeechLanguage::Spanish};

} // namespace

// Every entry of each table is read in its own language and compared exactly, stress mark
// included.
TEST(SyllablePhonemes, FirstSyllablesOfEachWordSet)
{
    for (const WordSet& set : kWordSets) {
        SCOPED_TRACE(set.folder);
        // std::map iterates in key order, so failures are reported alphabetically within each
        // folder.
        for (const auto& [syllable, phonemes] : set.readings) {
            SCOPED_TRACE(syllable);
            EXPECT_EQ(syllablePhonemes(syllable, set.language).value_or(""), phonemes);
        }
    }
}

// A word added to a shipped set fails here until its first syllable is heard
// and its phonemes are written down above.
TEST(SyllablePhonemes, EveryShippedFirstSyllableIsInItsTable)
{
    // Counts the folders found, so the check at the end fails if none was found at all, instead of
    // passing with nothing read.
    int shippedSets = 0;
    for (const WordSet& set : kWordSets) {
        // QUENDO_SOURCE_DIR is the source tree's path, supplied when the tests are built, the same
        // one BoardUnderTest copies pictures from.
        const std::filesystem::path folder = std::filesystem::path(QUENDO_SOURCE_DIR) / "data" / set.folder;
        if (!std::filesystem::is_directory(folder))
            continue;
        ++shippedSets;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The first syllable is the name up to the first '-'. For example, "nu-vola.jpg" gives
            // "nu" and "den-te.jpg" gives "den". A name with no '-' is taken whole, extension
            // included, since substr from 0 to npos keeps everything.
            const std::string syllable = name.substr(0, name.find('-'));
            SCOPED_TRACE(name);
            // Only the table's keys are checked here; their phonemes are checked by
            // FirstSyllablesOfEachWordSet.
            EXPECT_TRUE(set.readings.contains(syllable)) << "a shipped first syllable its table does not know";
        }
    }
    EXPECT_GE(shippedSets, 1);
}

TEST(SyllablePhonemes, ItalianSpellingsThatNeedCare)
{
    // Italian spellings beyond the word set. Doubled consonants become length marks ("pizz" ->
    // "p'its:", "cqua" -> "k:w'a"), h is silent ("ha" -> "'a"), and capitals read like lower case
    // ("CHIA" matches "chia").
    expectReadings(SpeechLanguage::Italian,
                   {
                       // glides keep two vowel letters one beat; ie and uo are open
                       {"chia", "kj'a"},
                       {"fio", "fj'o"},
                       {"pia", "pj'a"},
                       {"via", "vj'a"},
                       {"mie", "mj'E"},
                       {"pie", "pj'E"},
                       {"cuo", "kU'O"},
                       {"buo", "bU'O"},
                       {"nuo", "nU'O"},
                       {"scuo", "skU'O"},
                       {"uo", "w2'O"},
                       {"qua", "kw'a"},
                       {"quo", "kw'O"},
                       {"gua", "gw'a"},
                       {"più", "pj'u"},
                       {"mai", "m'aj"},
                       {"poi", "p'oj"},
                       {"lui", "lU'i"},
                       {"au", "'aU"},
                       // a silent i only softens c, g and sc
                       {"cia", "tS'a"},
                       {"gia", "dZ'a"},
                       {"scia", "S'a"},
                       {"cie", "tS'E"},
                       {"ciò", "tS'O"},
                       {"giù", "dZ'u"},
                       // gli, gn, sc, ch, gh
                       {"glia", "l^'a"},
                       {"gli", "l^'i"},
                       {"glie", "l^'e"},
                       {"glo", "gl'o"},
                       {"gno", "n^'o"},
                       {"sce", "S'e"},
                       {"sci", "S'i"},
                       {"sche", "sk'e"},
                       {"scal", "sk'al"},
                       {"ghi", "g'i"},
                       {"ghia", "gj'a"},
                       // s voiced before a voiced consonant, z, h, doubles, capitals
                       {"spa", "sp'a"},
                       {"sme", "zm'e"},
                       {"sbar", "zb'a@-*"},
                       {"zuc", "dz'uk"},
                       {"pizz", "p'its:"},
                       {"gatt", "g'at:"},
                       {"cqua", "k:w'a"},
                       {"ha", "'a"},
                       {"ho", "'o"},
                       {"xi", "ks'i"},
                       {"yo", "j'o"},
                       {"CHIA", "kj'a"},
                       {"Glia", "l^'a"},
                       {"GI\xC3\x99", "dZ'u"},
                   });
}

// Rules of the other four languages for spellings their word sets do not contain.
TEST(SyllablePhonemes, OtherLanguagesSpellingsBeyondTheWordSets)
{
    // Spanish g before e is read "x" ("gen"), final y forms a diphthong ("hay" -> "'aI"), and y
    // alone is the vowel "'i".
    expectReadings(SpeechLanguage::Spanish,
                   {
                       {"güe", "gw'e"},
                       {"guan", "gw'an"},
                       {"gen", "x'en"},
                       {"pez", "p'eT"},
                       {"lla", "l^'a"},
                       {"ñu", "n^'u"},
                       {"tren", "t**'en"},
                       {"hie", "j'e"},
                       {"ya", "J^'a"},
                       {"cie", "Tj'e"},
                       {"ciu", "Tj'u"},
                       {"hay", "'aI"},
                       {"muy", "m'uI"},
                       {"rey", "R2'eI"},
                       {"au", "'aU"},
                       {"íz", "'iT"},
                       {"y", "'i"},
                   });
    // French final consonants often stay silent ("chat" -> "S'a", "loup" -> "l'u", "nez" ->
    // "n'e"), while "fraise" keeps its z sound.
    expectReadings(SpeechLanguage::French,
                   {
                       {"chat", "S'a"},
                       {"loup", "l'u"},
                       {"nez", "n'e"},
                       {"pied", "pj'e"},
                       {"lait", "l'E"},
                       {"oui", "w'i"},
                       {"eau", "'o"},
                       {"feu", "f'Y"},
                       {"fleur", "fl'Wr"},
                       {"cœur", "k'Wr"},
                       {"œuf", "'Wf"},
                       {"chien", "Sj'E~"},
                       {"main", "m'E~"},
                       {"dent", "d'A~"},
                       {"gant", "g'A~"},
                       {"fraise", "fr'Ez"},
                   });
    // German nouns with a capital read like lower case ("Schu" matches "schu" in the table), v
    // reads as f ("Vo"), and "Tag" ends unvoiced in "t'A:k".
    expectReadings(SpeechLanguage::German,
                   {
                       {"Schu", "S'u:"},    {"Kat", "k'at"},     {"Hund", "h'Unt"},    {"Fisch", "f'IS"},
                       {"Kuh", "k'u:"},     {"Huhn", "h'u:n"},   {"Fuß", "f'u:s"},     {"Maus", "m'aUs"},
                       {"Löf", "l'Wf"},     {"Tür", "t'y:r"},    {"Müt", "m'yt"},      {"ich", "'IC"},
                       {"Milch", "m'IlC"},  {"Nacht", "n'axt"},  {"euch", "'OYC"},     {"Fuchs", "f'Uks"},
                       {"Stern", "St'Ern"}, {"Spiel", "Sp'i:l"}, {"Zwerg", "tsv'Erk"}, {"Quel", "kv'El"},
                       {"Vo", "f'o:"},      {"Ob", "'Op"},       {"Tag", "t'A:k"},
                   });
    // English: a final e lengthens the vowel ("cake" -> "k'eIk"), kn drops its k ("knife" ->
    // "n'aIf"), and ng becomes one sound ("king" -> "k'IN").
    expectReadings(SpeechLanguage::English,
                   {
                       {"cat", "k'at"},  {"duck", "d'Vk"},   {"fish", "f'IS"},   {"cake", "k'eIk"}, {"kite", "k'aIt"},
                       {"bee", "b'i:"},  {"boat", "b'oUt"},  {"moon", "m'u:n"},  {"book", "b'Uk"},  {"house", "h'aUs"},
                       {"boy", "b'OI"},  {"bird", "b'3:d"},  {"hor", "h'O@"},    {"ball", "b'O:l"}, {"queen", "kw'i:n"},
                       {"king", "k'IN"}, {"knife", "n'aIf"}, {"chair", "tS'e@"}, {"yel", "j'El"},   {"girl", "g'3:l"},
                       {"eye", "'aI"},   {"wake", "w'eIk"},
                   });
}

// Only sounds from the tables reach the phoneme input: anything else is
// refused whole, whatever letters it also holds.
TEST(SyllablePhonemes, TextOutsideTheRulesHasNoPhonemes)
{
    // Each of these must be refused whole. The list holds the empty string, digits, brackets,
    // markup and an entity, inner spaces and a newline, a stress mark, text already in mnemonics
    // ("k'a"), trailing punctuation, syllables with no vowel ("pst", "h"), several byte sequences,
    // and one long run of letters.
    const char* refused[] = {
        "",
        "ca1",
        "[[",
        "ca]]",
        "[[k'a]]",
        "]]ca[[",
        "<b>ca</b>",
        "ca&amp;",
        "c a",
        "ca\n",
        "ca'",
        "k'a",
        "ca-",
        "ca.",
        "pst",
        "h",
        "\xC3",
        "ca\xE0",
        "\xC0\xA1",
        "\xED\xA0\x80",
        "ca\xF0\x9F\x90\x88",
        "casacasacasacasaca",
    };
    // 22 texts in each of 5 languages, 110 checks in all; SCOPED_TRACE shows which text failed.
    for (SpeechLanguage language : kAllLanguages)
        for (const char* text : refused) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(syllablePhonemes(text, language).has_value());
        }
    // Letters the Italian rules leave to the text reader (loans).
    EXPECT_FALSE(syllablePhonemes("ju", SpeechLanguage::Italian).has_value());
    // j and w have no Italian rule, so syllables with them get no phonemes in Italian.
    EXPECT_FALSE(syllablePhonemes("web", SpeechLanguage::Italian).has_value());
}

// ' ' to '~' is 95 characters, so each language gets 95 × 95 = 9025 pairs, and 45125 are checked
// in all.
TEST(SyllablePhonemes, NoInputOpensOrClosesThePhonemeInput)
{
    // Every pair of printable ASCII characters, in every language: what
    // comes out is mnemonics only, never a bracket or markup.
    for (SpeechLanguage language : kAllLanguages)
        for (char a = ' '; a <= '~'; ++a)
            for (char b = ' '; b <= '~'; ++b) {
                // A refused pair becomes "", which holds none of the characters looked for.
                const std::string phonemes = syllablePhonemes(std::string{a, b}, language).value_or("");
                // Any bracket, angle bracket, ampersand, quote, space, tab or newline in the
                // output fails. ASSERT stops at the first offending pair, so one bad rule does not
                // flood the output with thousands of failures.
                ASSERT_EQ(phonemes.find_first_of("[]<>&\" \t\n"), std::string::npos) << a << b << " -> " << phonemes;
            }
}
