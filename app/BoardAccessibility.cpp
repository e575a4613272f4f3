// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardAccessibility.h"

#include "app/Board.h"
#include "app/BoardControls.h"
#include "app/CaseCheckBox.h"
#include "app/FlagFocus.h"
#include "app/LanguageComboBox.h"
#include "app/Panel.h"
#include "core/Text.h"
#include "game/Game.h"
#include "game/WordParts.h"
#include "app/JPEGImage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Press does what Space does on the control, so an action and a key can
// never differ: the keyboard's rules take or drop a tile, deal, close or
// open the language list.
void pressLikeSpace(QWidget* widget)
{
    // The press is sent before the release, both synchronously, so a control that acts on either
    // one hears a whole keystroke.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// A control with a Press action; the role may be given after the interface
// is made, so it is read when asked.
class PressableInterface : public QAccessibleWidget {
public:
    PressableInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Whether the control can be pressed is asked each time, so a role given later still adds
        // or drops the Press action.
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        // Any other action, and a Press on a disabled or unpressable widget, is left to the base
        // class.
        if (action == pressAction() && pressable() && widget()->isEnabled())
            pressLikeSpace(widget());
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    // Every control can be pressed unless a subclass narrows it.
    virtual bool pressable() const { return true; }
};

class PanelInterface : public PressableInterface {
public:
    // The role given here is not what readers see, because role() is overridden to read the
    // panel's role each time.
    explicit PanelInterface(Panel* panel) : PressableInterface(panel, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return panel()->accessibleRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A held panel reads as a checked checkable, so the held tile is told apart from the rest.
        if (panel()->isHeld()) {
            state.checkable = true;
            state.checked = true;
        }
        // Text reads the same enabled or not: a completed slot is not "dimmed".
        if (role() == QAccessible::StaticText)
            state.disabled = false;
        return state;
    }

private:
    const Panel* panel() const { return static_cast<const Panel*>(widget()); }
    // A button panel can always be pressed; a text panel can be pressed only when its "pressable"
    // property is set, as nameControls does for the slots.
    bool pressable() const override { return role() == QAccessible::Button || panel()->property("pressable").toBool(); }
};

// Qt's Toggle on a check box only flips it, and the game hears clicks: the
// box would read "checked" over tiles in the other letter case.
class ClickingCheckBoxInterface : public QAccessibleWidget {
public:
    explicit ClickingCheckBoxInterface(QAbstractButton* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // The checked state is read from the box at each query, never cached.
        state.checked = box()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList(toggleAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // click() toggles the box and emits clicked, which is the signal the game listens to.
        if (action == toggleAction() && box()->isEnabled())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* box() const { return static_cast<QAbstractButton*>(widget()); }
};

// The factory gets the class name with the object and returns null to leave that object to Qt's
// default interfaces. A match needs both the exact class name and, for Panel and CaseCheckBox, the
// cast, so a subclass with another class name gets no custom interface.
QAccessibleInterface* boardControlInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* panel = qobject_cast<Panel*>(widget); panel && className == QLatin1String("Panel"))
        return new PanelInterface(panel);
    if (className == QLatin1String("TJPEGImage"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto* box = qobject_cast<CaseCheckBox*>(widget); box && className == QLatin1String("CaseCheckBox"))
        return new ClickingCheckBoxInterface(box);
    if (className == QLatin1String("FlagFocus"))
        return new PressableInterface(widget, QAccessible::Button);
    if (className == QLatin1String("Board"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("TPrincipale") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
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
    // The static local is initialised once, so repeated calls install the factory only one time.
    static const bool installed = [] {
        QAccessible::installFactory(boardControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

BoardAccessibility::BoardAccessibility(const BoardControls& controls, Game& game) : controls_(controls), game_(game)
{
    // On Linux Qt names a combo box by its text and leaves its label to a
    // buddy label beside it; this one stays hidden, the flag says it all.
    LanguageComboBox& list = *controls_.languageList();
    // The label shares the list's parent, is a buddy of the list and stays hidden; it is handed to
    // the board's keepOutOfLayout.
    languageListLabel_ = new QLabel(list.parentWidget());
    languageListLabel_->setBuddy(&list);
    languageListLabel_->hide();
    controls_.board()->keepOutOfLayout(languageListLabel_);
    // The controls are named before the listener is added, so the first game event finds them
    // already named.
    nameControls();
    game_.addListener(*this);
}

BoardAccessibility::~BoardAccessibility()
{
    // Without this the game would go on calling a destroyed listener.
    game_.removeListener(*this);
}

void BoardAccessibility::retranslate()
{
    // The announcement is withdrawn first. Otherwise a later withdrawal would put back a
    // description in the old language over the one nameControls sets.
    withdrawAnnouncement();
    nameControls();
}

void BoardAccessibility::nameControls()
{
    // Rows and tiles are numbered from 1 to kRowCount.
    for (int k = 1; k <= kRowCount; ++k) {
        describe(controls_.tile(k), QAccessible::Button, tr("sillaba da collocare"));
        controls_.tile(k)->setAccessibleNameWhenEmpty(tr("tessera %1: vuota").arg(k));
        describe(controls_.slot(k), QAccessible::StaticText, tr("casella della riga %1").arg(k));
        // With a tile held, Press on a slot drops it there, as Space does.
        controls_.slot(k)->setProperty("pressable", true);
        nameSlot(k);
        describe(controls_.restPanel(k), QAccessible::StaticText, tr("resto della parola, riga %1").arg(k));
    }
    describe(controls_.playPanel(), QAccessible::Button, tr("nuova partita"));
    describe(controls_.exitPanel(), QAccessible::Button, tr("esci dal gioco"));
    describe(controls_.wordLine(), QAccessible::StaticText, tr("parola da completare"));
    describe(controls_.scorePanel(), QAccessible::StaticText, tr("parole trovate"));
    FlagFocus& flag = *controls_.flagFocus();
    flag.setAccessibleName(tr("lingua"));
    flag.setAccessibleDescription(tr("apre l'elenco delle lingue"));
    nameLanguageList();
    // The picture is named again from the remembered word, so its name follows the new language.
    namePicture(pictureWord_);
    // Read as punctuation otherwise.
    controls_.letterCaseBox()->setAccessibleName(tr("lettere maiuscole"));
}

void BoardAccessibility::nameLanguageList()
{
    const QString name = tr("Lingua");
    LanguageComboBox& list = *controls_.languageList();
    list.setAccessibleName(name);
    languageListLabel_->setText(name);
    // The field takes the focus when the list has it.
    list.lineEdit()->setAccessibleName(name);
}

void BoardAccessibility::dealt()
{
    withdrawAnnouncement();
    for (int row = 1; row <= kRowCount; ++row)
        nameSlot(row);
    // After a deal the picture is named after the first of the dealt game words.
    namePicture(game_.gameWords()[0]);
}

void BoardAccessibility::tileTaken(int, const std::string&)
{
    // Taking a tile is the next move, so the last result stops being announced.
    withdrawAnnouncement();
}

void BoardAccessibility::rightDrop(int row, int, const std::string&, const std::string& gameWord)
{
    nameSlot(row);
    // The slot is renamed before the announcement. The word is rebuilt from its first syllable and
    // its rest for display.
    announce(tr("giusto: %1. %2").arg(displayText(firstSyllableOf(gameWord) + restOf(gameWord)), scoreText()));
}

void BoardAccessibility::wrongDrop(int row, int)
{
    announce(tr("sbagliato, non è la riga %1. %2").arg(row).arg(scoreText()));
}

void BoardAccessibility::gameWon()
{
    announce(tr("hai vinto! %1").arg(scoreText()));
}

QString BoardAccessibility::scoreText() const
{
    return tr("parole trovate: %1 su %2").arg(game_.score()).arg(Game::kFullScore);
}

void BoardAccessibility::nameSlot(int row)
{
    // Rows are 1-based and the state's entries 0-based: row 1 reads entry 0.
    const auto entry = static_cast<std::size_t>(row - 1);
    const GameState& state = game_.state();
    const QString rest = displayText(controls_.restPanel(row)->caption());
    QString name;
    // A row with no word reads empty; a completed row gives its slot text and the rest; an open
    // row gives only the rest after an ellipsis.
    if (state.words[entry].empty())
        name = tr("riga %1: vuota").arg(row);
    else if (state.rowCompleted[entry])
        name = tr("riga %1: %2 %3, completata").arg(row).arg(displayText(state.slotTexts[entry]), rest);
    else
        name = tr("riga %1: vuota, …%2").arg(row).arg(rest);
    controls_.slot(row)->setAccessibleNameOverride(name);
}

void BoardAccessibility::announce(const QString& result)
{
    withdrawAnnouncement();
    QWidget* focused = QApplication::focusWidget();
    // With no focus, or focus in another window, the announcement goes on the score panel.
    if (!focused || focused->window() != controls_.board()->window())
        focused = controls_.scorePanel();
    announcedOn_ = focused;
    // announce withdraws first, so the description saved here is always the control's own and
    // never an earlier announcement.
    descriptionBefore_ = focused->accessibleDescription();
    focused->setAccessibleDescription(result);
}

void BoardAccessibility::withdrawAnnouncement()
{
    // If the announced control has been destroyed, the QPointer is null and nothing is restored.
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(descriptionBefore_);
    announcedOn_ = nullptr;
}

void BoardAccessibility::previewShown(int, const std::string& gameWord)
{
    namePicture(gameWord);
}

void BoardAccessibility::namePicture(const std::string& gameWord)
{
    // The word is remembered so that retranslate can name the picture again.
    pictureWord_ = gameWord;
    if (gameWord.empty())
        controls_.picture()->setAccessibleName(tr("immagine della parola"));
    else
        controls_.picture()->setAccessibleName(
            tr("immagine della parola: %1").arg(displayText(firstSyllableOf(gameWord) + restOf(gameWord))));
}
