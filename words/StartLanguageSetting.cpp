// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/StartLanguageSetting.h"

#include "core/TeacherSettings.h"
#include "core/WordLanguage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// Reads and writes the teacher's settings through its own TeacherSettings; the other constructor
// lets a caller supply one.
StartLanguageSetting::StartLanguageSetting(QWidget* parent)
    : StartLanguageSetting(std::make_unique<TeacherSettings>(), parent)
{
}

StartLanguageSetting::StartLanguageSetting(std::unique_ptr<TeacherSettings> settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings))
{
    auto* label = new QLabel(tr("Il gioco si apre in:"), this);
    choice_ = new QComboBox(this);
    choice_->setAccessibleName(tr("Lingua all'avvio del gioco"));
    label->setBuddy(choice_);
    // No code: nothing stored, the game as designed.
    choice_->addItem(tr("come il programma"), QString());
    // Each item's data is its language code, which is what store saves.
    for (WordLanguage language : kWordLanguages)
        choice_->addItem(QString::fromUtf8(languageName(language)), QString::fromUtf8(languageCode(language)));
    problem_ = new QLabel(this);
    problem_->setVisible(false);

    // A code stored by hand that names no language shows as the default,
    // which is how the game reads it.
    if (const auto stored = settings_->startLanguage()) {
        // findData gives -1 for a code that names no language, and that falls to item 0.
        const int at = choice_->findData(QString::fromStdString(*stored));
        choice_->setCurrentIndex(at > 0 ? at : 0);
    }
    // activated fires only on the teacher's choice, not on the setCurrentIndex above, so showing
    // the stored value writes nothing back.
    connect(choice_, &QComboBox::activated, this, &StartLanguageSetting::store);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(choice_);
    layout->addWidget(problem_, 1);
}

// Defined here, where TeacherSettings is a complete type, as the unique_ptr needs in order to
// delete it.
StartLanguageSetting::~StartLanguageSetting() = default;

QString StartLanguageSetting::problem() const
{
    return problem_->text();
}

void StartLanguageSetting::store(int index)
{
    const QString code = choice_->itemData(index).toString();
    // The empty code of item 0 stores nullopt, which clears any stored choice.
    settings_->setStartLanguage(code.isEmpty() ? std::nullopt : std::optional(code.toStdString()));
    const bool saved = settings_->save();
    // The problem line shows only after a failed save, and the next successful save clears it.
    problem_->setText(saved ? QString() : tr("Scelta non salvata: le impostazioni non si possono scrivere."));
    problem_->setVisible(!saved);
}
