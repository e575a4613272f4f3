// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/PicturesHelp.h"

#include <QStringList>

namespace {

// The width wrapped() keeps each output line within. A single word longer than this still goes on
// one line of its own.
constexpr int kWidth = 79;

// Each line broken between words to fit a terminal's usual width, its
// continuation indented as the line is, whatever a translation's length.
QString wrapped(const QString& text)
{
    // Each input line gives one or more output lines. An empty input line stays empty, so the
    // blank lines between paragraphs survive the wrapping.
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The leading spaces are the line's indent, such as the four before each command's
        // description. Every continuation line starts with the same indent.
        qsizetype indentLength = 0;
        while (indentLength < line.size() && line[indentLength] == QLatin1Char(' '))
            ++indentLength;
        const QString indent(indentLength, QLatin1Char(' '));
        QString current = indent;
        // Empty parts are skipped, so a run of spaces between words becomes one space.
        for (const QString& word : line.mid(indentLength).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A line is only broken once it holds a word, so an overlong word never leaves an
            // empty line behind. For example, with a four-space indent, a current line of 76
            // characters and a 3-letter word, 76 + 1 + 3 = 80 > 79. The line is emitted and the
            // word starts a new one after the indent.
            if (current.size() > indent.size() && current.size() + 1 + word.size() > kWidth) {
                lines << current;
                current = indent;
            }
            // The space goes only between words, never straight after the indent.
            if (current.size() > indent.size())
                current += QLatin1Char(' ');
            current += word;
        }
        lines << current;
    }
    // Every output line, the last included, is joined with a newline, so the result has no
    // trailing newline. main adds that newline when it prints --help.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The text is built from tr() on each call, so it comes out in whatever translator is installed at
// that moment.
QString PicturesHelp::text()
{
    // One text a paragraph, so that a change to one leaves the others translated.
    const QString usage =
        tr("uso: quendo-pictures check [CARTELLA] [--all] [--folder PERSONALE] [--language CODICE]\n"
           "     quendo-pictures add FOTO PAROLA [--replace] [--folder PERSONALE] [--language CODICE]\n"
           "     quendo-pictures bmp FILE USCITA\n"
           "     quendo-pictures --help");
    // The command paragraphs have an indented second part. They rely on wrapped() repeating the
    // four-space indent on each continuation line.
    const QStringList paragraphs = {
        tr("Quendo prende le parole da due cartelle di immagini: \"immagini\" nella cartella del programma, poi "
           "la tua, $XDG_DATA_HOME/quendo/immagini (di solito ~/.local/share/quendo/immagini). Una tua immagine "
           "prende il posto di quella del gioco con lo stesso nome."),
        tr("--language CODICE sceglie le parole di una lingua: it (italiano, se non scrivi nulla), en (inglese), "
           "fr (francese), de (tedesco) o es (spagnolo). Le parole italiane stanno in \"immagini\", le altre in "
           "\"immagini-en\", \"immagini-fr\", \"immagini-de\" e \"immagini-es\", accanto."),
        tr("check [CARTELLA]\n"
           "    Controlla le cartelle come le legge il gioco e le riassume una per una: prima i nomi da "
           "sistemare, in ordine alfabetico, con il motivo; poi quante parole sono in gioco. CARTELLA è la "
           "cartella del programma (quella che contiene \"immagini\") o \"immagini\" stessa; senza, quella di "
           "questo programma. --folder PERSONALE controlla quella cartella al posto della tua.\n"
           "    --all mostra la tabella completa: ogni nome nell'ordine del gioco, con la cartella, la prima "
           "sillaba, il resto, se è in gioco, la misura dell'immagine e il messaggio del gioco quando non la "
           "mostra.\n"
           "    Esce con 0 se ogni nome è in gioco e ogni immagine si vede, con 1 se no."),
        tr("add FOTO PAROLA\n"
           "    Fa l'immagine di una parola da una foto o un disegno (JPEG, PNG, BMP, GIF, WebP..., fino a 64 "
           "megapixel): dritta, su un quadrato bianco di 400 x 400. La mette nella tua cartella, o in --folder "
           "PERSONALE. Il nome è la parola in minuscolo, divisa dopo la prima sillaba: \"gatto\" dà gat-to.jpg, "
           "\"tre\" dà tre-.jpg. Per scegliere tu la divisione scrivi il trattino: \"pa-ura\".\n"
           "    Una parola è fatta di lettere (di ogni alfabeto), apostrofi e singoli spazi o trattini tra le "
           "lettere; una parola con spazi va tra virgolette. Un \".jpg\" scritto dopo la parola viene tolto.\n"
           "    Senza scrivere nulla, rifiuta una foto che non si legge, una parola che non va e una parola che "
           "c'è già, anche divisa in un altro modo (pau-ra.jpg quando scrivi \"pa-ura\"): con --replace la "
           "nuova immagine la sostituisce. Il gioco vede la parola nuova al prossimo avvio.\n"
           "    Esce con 0 se l'immagine è aggiunta, con 1 se no."),
        tr("bmp FILE USCITA\n"
           "    Scrive in USCITA il BMP che il gioco fa dal file JPEG FILE per mostrarlo (256 colori, "
           "quantizzazione in due passate, dithering Floyd-Steinberg, IDCT intera precisa).\n"
           "    Esce con 0 se riesce, con 1 se FILE non si legge."),
        tr("Esce con 2 se la riga di comando è sbagliata."),
    };
    // The command lines stay whole, however long.
    return usage + QStringLiteral("\n\n") + wrapped(paragraphs.join(QStringLiteral("\n\n")));
}
