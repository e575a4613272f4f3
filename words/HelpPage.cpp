// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/HelpPage.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr std::size_t kExamples = 2;
constexpr int kPictureSide = 96;
constexpr int kWidthInLetters = 80;
constexpr int kHeightInLines = 34;

// Escaping lets a translation containing "<" or "&" show as text rather than as markup.
QString paragraph(const QString& text)
{
    return "<p>" + text.toHtmlEscaped() + "</p>";
}

} // namespace

HelpPage::HelpPage(const std::vector<HelpExample>& examples, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Aiuto — Le mie parole"));
    text_ = new QTextBrowser(this);
    text_->setAccessibleName(tr("Aiuto"));
    // Clicking a link leaves the help text in place instead of navigating away from it.
    text_->setOpenLinks(false);

    QString html = "<h2>" + tr("Le tue parole per Quendo").toHtmlEscaped() + "</h2>";
    html += paragraph(tr("Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» "
                         "(Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella."));
    html += paragraph(tr("Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel "
                         "gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto "
                         "giusto. Poi premi Salva (Ctrl+S)."));
    // At most two examples are shown. With none, the whole table is skipped and the help reads
    // straight on.
    const std::size_t shown = std::min(examples.size(), kExamples);
    if (shown > 0) {
        html += "<table cellpadding='8'><tr>";
        for (std::size_t i = 0; i < shown; ++i) {
            // Each example gets a URL of the form "example:0", "example:1". The img tag below
            // names it, and addResource ties that name to the picture, so the browser shows it
            // without any file.
            const QUrl name(QString("example:%1").arg(i));
            text_->document()->addResource(
                QTextDocument::ImageResource, name,
                examples[i].picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            // The caption and syllable are escaped, because they come from the caller's words and
            // may hold markup characters.
            html += "<td align='center'><img src='" + name.toString() + "'><br><b>"
                + examples[i].caption.toHtmlEscaped() + "</b><br>"
                + tr("sillaba da trovare: «%1»").arg(examples[i].firstSyllable).toHtmlEscaped() + "</td>";
        }
        html += "</tr></table>";
    }
    html += paragraph(tr("Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce "
                         "sintetica; accanto scegli il microfono."));
    html += paragraph(tr("«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni "
                         "modifica, una dopo l'altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà."));
    html += paragraph(tr("Una parola segnata con ⚠ non va nel gioco così com'è: fermati col mouse su di essa per "
                         "sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare."));
    text_->setHtml(html);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which closes the dialog through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // The size comes from the font: 80 average letters wide and 34 lines tall, so a larger font
    // gives a larger window.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * kWidthInLetters, metrics.lineSpacing() * kHeightInLines);
}
