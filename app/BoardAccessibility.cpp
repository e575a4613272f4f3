// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardAccessibility.h"

#include "app/BoardControls.h"
#include "app/FlagFocus.h"
#include "app/Panel.h"
#include "core/Text.h"
#include "game/Game.h"
#include "game/WordParts.h"
#include "app/JPEGImage.h"

#include <QAccessibleWidget>

namespace {

const char kPictureName[] = "immagine della parola";

// A panel tells its role as it stands when asked: the interface may be made
// before the role is given.
class PanelInterface : public QAccessibleWidget {
public:
    explicit PanelInterface(Panel* panel) : QAccessibleWidget(panel) {}
    QAccessible::Role role() const override { return static_cast<const Panel*>(widget())->accessibleRole(); }
};

// The picture is a graphic and the flag a button.
QAccessibleInterface* boardControlInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* panel = qobject_cast<Panel*>(widget); panel && className == QLatin1String("Panel"))
        return new PanelInterface(panel);
    if (className == QLatin1String("TJPEGImage"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("FlagFocus"))
        return new QAccessibleWidget(widget, QAccessible::Button);
    return nullptr;
}

void describe(Panel* panel, QAccessible::Role role, const QString& purpose)
{
    panel->setAccessibleRole(role);
    panel->setAccessiblePurpose(purpose);
}

} // namespace

void BoardAccessibility::installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

BoardAccessibility::BoardAccessibility(const BoardControls& controls, Game& game) : controls_(controls), game_(game)
{
    for (int k = 1; k <= kRowCount; ++k) {
        describe(controls_.tile(k), QAccessible::Button, QStringLiteral("tessera %1, sillaba da collocare").arg(k));
        describe(controls_.slot(k), QAccessible::StaticText, QStringLiteral("casella vuota della riga %1").arg(k));
        describe(controls_.restPanel(k), QAccessible::StaticText, QStringLiteral("resto della parola, riga %1").arg(k));
    }
    describe(controls_.playPanel(), QAccessible::Button, QStringLiteral("nuova partita"));
    describe(controls_.exitPanel(), QAccessible::Button, QStringLiteral("esci dal gioco"));
    describe(controls_.wordLine(), QAccessible::StaticText, QStringLiteral("parola da completare"));
    describe(controls_.scorePanel(), QAccessible::StaticText, QStringLiteral("parole trovate"));
    FlagFocus& flag = *controls_.flagFocus();
    flag.setAccessibleName(QStringLiteral("lingua"));
    flag.setAccessibleDescription(QStringLiteral("apre l'elenco delle lingue"));
    controls_.picture()->setAccessibleName(QString::fromLatin1(kPictureName));
    game_.addListener(*this);
}

BoardAccessibility::~BoardAccessibility()
{
    game_.removeListener(*this);
}

void BoardAccessibility::dealt()
{
    namePicture(game_.gameWords()[0]);
}

void BoardAccessibility::previewShown(int, const std::string& gameWord)
{
    namePicture(gameWord);
}

void BoardAccessibility::namePicture(const std::string& gameWord)
{
    controls_.picture()->setAccessibleName(QString::fromLatin1(kPictureName) + QStringLiteral(": ")
                                           + displayText(firstSyllableOf(gameWord) + restOf(gameWord)));
}
