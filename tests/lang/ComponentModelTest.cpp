// SPDX-License-Identifier: GPL-3.0-or-later
// The component model the translator works on: paths over ownership and
// published properties found by name with their kind.

#include "ComponentTree.h"

#include "lang/ComponentPath.h"
#include "lang/PublishedProperty.h"

#include <gtest/gtest.h>

namespace {

// resolvePropertyPath splits the path at dots and trims the blanks around each part. It walks
// ownedComponents from the root for every part but the last, and the last part becomes the
// property name. A step that finds nothing gives a null component, but the property name still
// comes back. A lone "Caption" targets the root, and "Principale." asks for an empty property
// name.
TEST(ComponentPath, FollowsOwnershipIgnoringTheCaseOfAToZ)
{
    ComponentTree tree;
    const struct {
        const char* path;
        QObject* component;
        const char* property;
    } cases[] = {
        {"Principale.Esci.Caption", &tree.esci, "Caption"},
        {"PRINCIPALE.esci.caption", &tree.esci, "caption"},
        {" Principale\t.  Esci . Caption ", &tree.esci, "Caption"},
        {"Principale.Caption", &tree.principale, "Caption"},
        {"Caption", &tree.application, "Caption"},
        {"Principale.", &tree.principale, ""},
        {"Principale.PannelloPrincipale.Esci.Caption", nullptr, "Caption"}, // the board owns nothing
        {"Principale.Nobody.Caption", nullptr, "Caption"},
        {"Principale.Esci.Esci.Caption", nullptr, "Caption"},
        {".Caption", nullptr, "Caption"},
    };
    for (const auto& row : cases) {
        // The search starts at the application, so the first part of each path must be a component
        // that the application owns.
        const PropertyTarget target = resolvePropertyPath(&tree.application, row.path);
        EXPECT_EQ(target.component, row.component) << row.path;
        EXPECT_EQ(target.propertyName, row.property) << row.path;
    }
}

// Only A-Z fold: an accented capital is another letter than its small form.
TEST(ComponentPath, FoldsNoOtherLetters)
{
    // The name's first letter is a two-byte capital; only the ASCII letters after it can change
    // case and still match.
    TestComponent owner("Owner");
    TestComponent accented("\xC3\x89tat"); // "État"
    owner.own(&accented);
    EXPECT_EQ(findOwnedComponent(&owner, "\xC3\x89TAT"), &accented);
    // The small accented letter differs in bytes from the capital, so no component is found.
    EXPECT_EQ(findOwnedComponent(&owner, "\xC3\xA9tat"), nullptr); // "état"
}

// The two names differ only in A-Z case, so both match "twin". The component owned first, in the
// order of own(), is returned.
TEST(ComponentPath, FirstOwnedComponentOfTheNameWins)
{
    TestComponent owner("Owner");
    TestComponent first("Twin");
    TestComponent second("TWIN");
    owner.own(&first);
    owner.own(&second);
    EXPECT_EQ(findOwnedComponent(&owner, "twin"), &first);
}

// The kind follows the Qt type. QByteArray and QString give String, int gives Integer,
// QByteArrayList and QStringList give StringList, and anything else, such as bool, gives Other.
// Properties inherited from QObject are found too.
TEST(PublishedProperty, FoundByNameIgnoringCaseWithItsKind)
{
    TestComponent component("C");
    const struct {
        const char* name;
        PropertyKind kind;
    } cases[] = {
        {"caption", PropertyKind::String},    {"HINT", PropertyKind::String},      {"Tag", PropertyKind::Integer},
        {"lines", PropertyKind::StringList},  {"Items", PropertyKind::StringList}, {"Checked", PropertyKind::Other},
        {"objectName", PropertyKind::String}, // inherited from QObject
    };
    for (const auto& row : cases) {
        const auto property = findPublishedProperty(component, row.name);
        ASSERT_TRUE(property) << row.name;
        EXPECT_EQ(property->kind, row.kind) << row.name;
    }
    // An unknown name and an empty name both give an empty result, never a property of a different
    // name.
    EXPECT_FALSE(findPublishedProperty(component, "Colour"));
    EXPECT_FALSE(findPublishedProperty(component, ""));
}

// QWidget publishes a read-only "width", and TestControl adds a writable "Width"; both match
// "WIDTH". Searching the most derived class first picks "Width", so the write goes through
// setWidth.
TEST(PublishedProperty, MostDerivedClassComesFirst)
{
    TestControl control("Control");
    const auto property = findPublishedProperty(control, "WIDTH");
    ASSERT_TRUE(property);
    EXPECT_STREQ(property->meta.name(), "Width");
    writeIntegerProperty(control, *property, 77);
    EXPECT_EQ(control.width(), 77);
}

// A QByteArray property keeps the exact bytes it is given. A QString property receives "ç" both
// from a lone 8-bit byte and from a UTF-8 pair, as the Hint and Items writes below show.
TEST(PublishedProperty, ReadsAndWritesEachKind)
{
    TestComponent component("C");
    component.hint = QString::fromUtf8("Español");
    // Reading a QString property returns its text encoded as UTF-8.
    EXPECT_EQ(readStringProperty(component, *findPublishedProperty(component, "Hint")), "Espa\xC3\xB1ol");

    writeStringProperty(component, *findPublishedProperty(component, "Caption"),
                        "Fran\xE7"
                        "ais");
    EXPECT_EQ(component.caption,
              "Fran\xE7"
              "ais"); // bytes pass unchanged
    writeStringProperty(component, *findPublishedProperty(component, "Hint"),
                        "Fran\xE7"
                        "ais");
    EXPECT_EQ(component.hint, QString::fromUtf8("Français")); // shown as the screen shows it
    writeStringListProperty(component, *findPublishedProperty(component, "Lines"), {"a", ""});
    EXPECT_EQ(component.lines, (QByteArrayList{"a", ""}));
    writeStringListProperty(component, *findPublishedProperty(component, "Items"), {"\xC3\xA7"});
    EXPECT_EQ(component.items, QStringList{QString::fromUtf8("ç")});
}

} // namespace
