// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordLanguageBar.h"

#include "words/StartLanguageSetting.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// The bar keeps the StartLanguageSetting pointer and reparents that control below, so the widget
// passed in is owned by the bar from then on.
WordLanguageBar::WordLanguageBar(WordLanguage shown, StartLanguageSetting* startLanguage, QWidget* parent)
    : QWidget(parent), startLanguage_(startLanguage)
{
    auto* label = new QLabel(tr("&Parole in:"), this);
    words_ = new QComboBox(this);
    words_->setAccessibleName(tr("Lingua delle parole mostrate"));
    // The label's "&P" mnemonic moves focus to the combo box, because the combo is the label's
    // buddy.
    label->setBuddy(words_);
    for (WordLanguage language : kWordLanguages) {
        words_->addItem(QString::fromUtf8(languageName(language)), static_cast<int>(language));
        // The current index is set while the list fills and before the connect below, so building
        // the bar emits no languageChosen.
        if (language == shown)
            words_->setCurrentIndex(words_->count() - 1);
    }
    connect(words_, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit languageChosen(static_cast<WordLanguage>(words_->itemData(index).toInt())); });

    startLanguage_->setParent(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(words_);
    layout->addStretch(1);
    layout->addWidget(startLanguage_);
}
