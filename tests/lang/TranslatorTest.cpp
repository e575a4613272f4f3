// SPDX-License-Identifier: GPL-3.0-or-later
// The translator over a component tree made here: which entries reach which
// property, what the events see, and how values of each kind are set.

#include "ComponentTree.h"
#include "support/TestFiles.h"

#include "core/Exceptions.h"
#include "lang/Language.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <string>
#include <vector>

namespace {

// These are the keys of the shipped files, in the order Translate walks them.
const std::vector<std::string> kFiveEntries = {"Principale.Esci.Caption", "Principale.Panel32.Caption",
                                               "Principale.Panel34.Caption", "Principale.Panel35.Caption",
                                               "Principale.Caption"};

// This text uses CRLF line ends, while the other tests write LF-only files, so both kinds of line
// end are covered.
const char* const kEnglish = "[Translations]\r\n"
                             "Principale.Esci.Caption=EXIT\r\n"
                             "Principale.Panel32.Caption=YOU FOUND\r\n"
                             "Principale.Panel34.Caption=WORDS\r\n"
                             "Principale.Panel35.Caption=PLAY\r\n"
                             "Principale.Caption=Quendo 1.0  https://quendo.example.org/en\r\n";

// calls keeps every event in order, and "translate" carries the new value. The other three fields
// are overwritten on each OnTranslate, so only the last one's arguments remain.
struct EventLog {
    std::vector<std::string> calls;
    QObject* component = nullptr;
    std::string propertyName;
    std::string oldValue;
};

// Members are destroyed in reverse order, so language goes before the tree whose root it points
// into.
class TranslatorTest : public ::testing::Test {
protected:
    // The root is set before any test, so every entry path is resolved from tree.application.
    TranslatorTest() { language.setRoot(&tree.application); }

    void useLanguageFile(std::string_view text, const char* name = "test.lng")
    {
        // folder.write returns the path it wrote, and that path becomes the language file. The
        // same name is reused, so a second call overwrites the first file.
        language.setLanguageFile(folder.write(name, text));
    }

    // The order matters: entries first, then the file, then Translate, which reads both.
    void translateWith(std::vector<std::string> entries, std::string_view fileText)
    {
        language.setProperties(entries);
        useLanguageFile(fileText);
        language.Translate();
    }

    // Records every event; the last OnTranslate's arguments are kept.
    void logEvents(EventLog& log)
    {
        language.setOnBeforeTranslation([&log](QObject*) { log.calls.push_back("before"); });
        language.setOnAfterTranslation([&log](QObject*) { log.calls.push_back("after"); });
        // newValue is a non-const reference, so a handler can change what is set.
        // OnTranslateMayReplaceOrEmptyTheNewValue relies on this.
        language.setOnTranslate(
            [&log](QObject*, QObject* component, std::string name, std::string oldValue, std::string& newValue) {
                log.calls.push_back("translate " + newValue);
                log.component = component;
                log.propertyName = name;
                log.oldValue = oldValue;
            });
    }

    // The tree starts with the design captions, for example esci "ESCI" and panel35 "GIOCA".
    ComponentTree tree;
    TempFolder folder;
    TLanguage language;
};

TEST_F(TranslatorTest, AppliesTheFiveCaptionsOfALanguageFile)
{
    translateWith(kFiveEntries, kEnglish);
    EXPECT_EQ(tree.esci.caption, "EXIT");
    EXPECT_EQ(tree.panel32.caption, "YOU FOUND");
    EXPECT_EQ(tree.panel34.caption, "WORDS");
    EXPECT_EQ(tree.panel35.caption, "PLAY");
    // Principale is a direct child of the root, so "Principale.Caption" names the window's own
    // caption.
    EXPECT_EQ(tree.principale.caption, "Quendo 1.0  https://quendo.example.org/en");
}

TEST_F(TranslatorTest, EmptyPropertiesCallsOnlyTheNotifyEvents)
{
    EventLog log;
    logEvents(log);
    translateWith({}, kEnglish);
    // Even with no entries, both notify events still come, with nothing between them.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(tree.esci.caption, "ESCI");
}

TEST_F(TranslatorTest, MissingFileChangesNothingButStillNotifies)
{
    EventLog log;
    logEvents(log);
    language.setProperties(kFiveEntries);
    // No file was ever written at this path.
    language.setLanguageFile(folder.path() + "nowhere.lng");
    language.Translate();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(tree.esci.caption, "ESCI");
    EXPECT_EQ(tree.principale.caption, "Quendo 1.0  https://quendo.example.org");
}

// A second language missing keys leaves the first language's texts, not the design's.
TEST_F(TranslatorTest, PartialFileKeepsTheTextsOfThePreviousLanguage)
{
    translateWith(kFiveEntries, kEnglish);
    translateWith(kFiveEntries, "[Translations]\nPrincipale.Panel35.Caption=JOUER\n");
    EXPECT_EQ(tree.panel35.caption, "JOUER");
    // A key missing from the second file leaves the property as the first file set it. Nothing is
    // reset to the design text.
    EXPECT_EQ(tree.esci.caption, "EXIT");
    EXPECT_EQ(tree.panel32.caption, "YOU FOUND");
}

TEST_F(TranslatorTest, EmptyValueKeepsTheTextAndCallsNoEvent)
{
    EventLog log;
    logEvents(log);
    // An empty value in the file skips both the event and the assignment. Only a handler can make
    // a caption empty.
    translateWith({"Principale.Esci.Caption"}, "[Translations]\nPrincipale.Esci.Caption=\n");
    EXPECT_EQ(tree.esci.caption, "ESCI");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "after"}));
}

TEST_F(TranslatorTest, LowerCaseAndPaddedEntriesReachTheSameProperty)
{
    // Component and property names are matched without regard to letter case.
    translateWith({"principale.esci.caption"}, "[Translations]\nprincipale.esci.caption=EXIT\n");
    EXPECT_EQ(tree.esci.caption, "EXIT");

    // The key read is the entry as written, blanks inside it included.
    translateWith({"  Principale . Esci . Caption  "}, "[Translations]\nPrincipale.Esci.Caption=NO\n");
    // The key read is "  Principale . Esci . Caption  ", which the file lacks. So NO is never
    // read, and EXIT from the earlier run stays.
    EXPECT_EQ(tree.esci.caption, "EXIT");
    // When the key matches as written, the padded path still reaches Esci.Caption, so blanks
    // around each dotted name are trimmed when resolving.
    translateWith({"  Principale . Esci . Caption  "}, "[Translations]\nPrincipale . Esci . Caption=FIN\n");
    EXPECT_EQ(tree.esci.caption, "FIN");
}

// Ownership decides, not the visual parent: Esci sits on the board but the window owns it.
TEST_F(TranslatorTest, EntryThroughTheBoardPanelChangesNothing)
{
    EventLog log;
    logEvents(log);
    translateWith({"Principale.PannelloPrincipale.Esci.Caption"},
                  "[Translations]\nPrincipale.PannelloPrincipale.Esci.Caption=EXIT\n");
    // No component is found along this path, so no OnTranslate comes and nothing is set.
    EXPECT_EQ(tree.esci.caption, "ESCI");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "after"}));
}

TEST_F(TranslatorTest, EntryWithoutDotNamesAPropertyOfTheRoot)
{
    EventLog log;
    logEvents(log);
    // The component passed to the event is the root itself.
    translateWith({"Caption"}, "[Translations]\nCaption=Root\n");
    EXPECT_EQ(log.component, &tree.application);
    EXPECT_EQ(tree.application.caption, "Root");
}

TEST_F(TranslatorTest, EntryEndingInDotCallsOnTranslateWithAnEmptyName)
{
    EventLog log;
    logEvents(log);
    // The text before the dot finds Principale. The empty property name still raises the event,
    // but nothing is set.
    translateWith({"Principale."}, "[Translations]\nPrincipale.=Something\n");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "translate Something", "after"}));
    EXPECT_EQ(log.component, &tree.principale);
    EXPECT_EQ(log.propertyName, "");
    EXPECT_EQ(log.oldValue, "");
    EXPECT_EQ(tree.principale.caption, "Quendo 1.0  https://quendo.example.org");
}

TEST_F(TranslatorTest, OnTranslateSeesTheOldValueOfStringPropertiesOnly)
{
    EventLog log;
    logEvents(log);
    // Tag is made non-zero so that an old value of "" below cannot come from a zero tag.
    tree.esci.tag = 7;
    translateWith({"Principale.Esci.caption"}, "[Translations]\nPrincipale.Esci.caption=EXIT\n");
    EXPECT_EQ(log.propertyName, "caption"); // as the entry spells it
    EXPECT_EQ(log.oldValue, "ESCI");

    translateWith({"Principale.Esci.Tag"}, "[Translations]\nPrincipale.Esci.Tag=8\n");
    // Tag held 7, yet an integer property reports no old value.
    EXPECT_EQ(log.oldValue, "");
    EXPECT_EQ(tree.esci.tag, 8);

    // A property the component does not publish: the event still comes, nothing is set.
    translateWith({"Principale.Esci.Colour"}, "[Translations]\nPrincipale.Esci.Colour=red\n");
    EXPECT_EQ(log.calls.back(), "after");
    // The event for Colour comes just before "after", and Colour is not set.
    EXPECT_EQ(log.calls.at(log.calls.size() - 2), "translate red");
    EXPECT_EQ(log.oldValue, "");
}

TEST_F(TranslatorTest, OnTranslateMayReplaceOrEmptyTheNewValue)
{
    language.setOnTranslate(
        [](QObject*, QObject*, std::string, std::string, std::string& newValue) { newValue.clear(); });
    translateWith({"Principale.Esci.Caption"}, "[Translations]\nPrincipale.Esci.Caption=EXIT\n");
    // Unlike an empty value in the file, a value emptied by the handler is still assigned.
    EXPECT_EQ(tree.esci.caption, "");

    language.setOnTranslate(
        [](QObject*, QObject*, std::string, std::string, std::string& newValue) { newValue = "<" + newValue + ">"; });
    translateWith({"Principale.Esci.Caption"}, "[Translations]\nPrincipale.Esci.Caption=EXIT\n");
    EXPECT_EQ(tree.esci.caption, "<EXIT>");
}

// Each kind of property takes the value as its kind reads text: bytes as
// they are, a QString decoded, an integer converted (IntegerTextTest has the
// syntax), a list cut at the separator; a widget's own Width wins over
// QWidget's read-only width. A value arrives cut to 1023 characters.
TEST_F(TranslatorTest, EachKindOfPropertyTakesItsValue)
{
    // A value of 1024 characters, 1023 'a' plus "b", arrives cut to 1023, so the "b" never reaches
    // the property.
    const std::string longValue(1023, 'a');
    // The split stops the hex escape from taking the next 'a'. The semicolon and comma stay inside
    // a Caption, because byte properties are not cut.
    const std::string french = "Fran\xC3\xA7"
                               "ais; a,b";
    // Worked rows: "$1F" is hex, 0x1F = 31. "a, b,,c," gives a, b, an empty item and c, with no
    // item after the trailing comma. ",\xC3\xA7" starts with an empty item.
    const struct {
        const char* entry;
        std::string value;
        QObject* component;
        const char* property;
        QVariant expected;
    } cases[] = {
        {"Principale.Esci.Caption", french, &tree.esci, "Caption", QByteArray::fromStdString(french)},
        {"Principale.Esci.Caption", longValue + "b", &tree.esci, "Caption", QByteArray::fromStdString(longValue)},
        {"Principale.Esci.Hint", "Espa\xC3\xB1ol", &tree.esci, "Hint", QString::fromUtf8("Español")},
        {"Principale.Esci.Tag", "$1F", &tree.esci, "Tag", 31},
        {"Principale.Control.width", "120", &tree.control, "Width", 120},
        {"Principale.Esci.Lines", "a, b,,c,", &tree.esci, "Lines",
         QVariant::fromValue(QByteArrayList{"a", "b", "", "c"})},
        {"Principale.Esci.Items", ",\xC3\xA7", &tree.esci, "Items", QStringList{"", QString::fromUtf8("ç")}},
    };
    for (const auto& c : cases) {
        // The trace shows at most 16 characters of the value, so the 1024-character row stays
        // readable.
        SCOPED_TRACE(std::string(c.entry) + "=" + c.value.substr(0, 16));
        translateWith({c.entry}, std::string("[Translations]\n") + c.entry + "=" + c.value + "\n");
        // Comparing QVariants also checks the type, so a QByteArray is not taken for a QString.
        EXPECT_EQ(c.component->property(c.property), c.expected);
    }
}

// The error leaves Translate at once: earlier entries stay, later ones and
// OnAfterTranslation never come.
TEST_F(TranslatorTest, InvalidIntegerStopsTheTranslation)
{
    EventLog log;
    logEvents(log);
    // Tag sits between two captions, so the test shows what happens before and after the failure.
    language.setProperties({"Principale.Esci.Caption", "Principale.Esci.Tag", "Principale.Panel35.Caption"});
    useLanguageFile("[Translations]\nPrincipale.Esci.Caption=EXIT\nPrincipale.Esci.Tag=1.5\n"
                    "Principale.Panel35.Caption=PLAY\n");
    try {
        language.Translate();
        // This is reached only if Translate did not throw.
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1.5' is not a valid integer value");
    }
    // Esci was set before the bad Tag. Panel35 comes after it and keeps its design text.
    EXPECT_EQ(tree.esci.caption, "EXIT");
    EXPECT_EQ(tree.panel35.caption, "GIOCA");
    // OnTranslate for Tag ran before the conversion failed, so "1.5" is the last event and "after"
    // never comes.
    EXPECT_EQ(log.calls.back(), "translate 1.5");
}

TEST_F(TranslatorTest, SeparatorOfThreeCharactersCutsOnlyWhereAllThreeStand)
{
    language.setSeparator(" ; ");
    EXPECT_EQ(language.separator(), " ; ");
    // The list is cut only at exact " ; ": "a", "b;c ;d", "e". "c ;d" lacks the blank after the
    // semicolon, so it is not cut.
    translateWith({"Principale.Esci.Lines"}, "[Translations]\nPrincipale.Esci.Lines=a ; b;c ;d ; e\n");
    EXPECT_EQ(tree.esci.lines, (QByteArrayList{"a", "b;c ;d", "e"}));
}

TEST_F(TranslatorTest, BlankSeparatorBecomesComma)
{
    for (const char* blank : {"", "   ", "\t\r\n"}) {
        // The separator is reset each time, so the comma comes from the blank text and not from
        // the previous value.
        language.setSeparator(" ; ");
        language.setSeparator(blank);
        EXPECT_EQ(language.separator(), ",") << '"' << blank << '"';
    }
    // The same rule through the published property.
    language.setProperty("Separator", QByteArray(" "));
    EXPECT_EQ(language.separator(), ",");
}

TEST_F(TranslatorTest, PropertiesAreCopiedOnAssignment)
{
    std::vector<std::string> entries = {"Principale.Esci.Caption"};
    language.setProperties(entries);
    // setProperties copied the vector, so this push_back does not reach the language.
    entries.push_back("Principale.Caption");
    EXPECT_EQ(language.properties().size(), 1u);
    // properties() gives the language's own list, so this push_back does change it.
    language.properties().push_back("Principale.Panel35.Caption"); // the list itself
    EXPECT_EQ(language.property("Properties").value<QByteArrayList>(),
              (QByteArrayList{"Principale.Esci.Caption", "Principale.Panel35.Caption"}));
}

// The number of entries is taken once; a handler that shrinks the list must
// not make the loop read past its end.
TEST_F(TranslatorTest, HandlerShrinkingTheListEndsTheLoop)
{
    language.setOnTranslate(
        [this](QObject*, QObject*, std::string, std::string, std::string&) { language.properties().clear(); });
    translateWith(kFiveEntries, kEnglish);
    EXPECT_EQ(tree.esci.caption, "EXIT");
    EXPECT_EQ(tree.panel32.caption, "HAI TROVATO");
}

TEST_F(TranslatorTest, BlankEntriesAreSkipped)
{
    EventLog log;
    logEvents(log);
    // The file has a key of "" = x, yet neither blank entry raises an event.
    translateWith({"", "  \t", "Principale.Esci.Caption"}, "[Translations]\n=x\nPrincipale.Esci.Caption=EXIT\n");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"before", "translate EXIT", "after"}));
}

} // namespace
