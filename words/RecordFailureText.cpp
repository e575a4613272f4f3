// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/RecordFailureText.h"

#include "curate/ReasonTexts.h"
#include "records/StoreError.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

class RecordFailureText {
    Q_DECLARE_TR_FUNCTIONS(RecordFailureText)

public:
    static QString of(StoreFailure failure)
    {
        switch (failure) {
        case StoreFailure::Unreachable:
            return tr("il server del registro non risponde");
        case StoreFailure::Corrupt:
            return tr("il registro è rovinato, o il suo file non è un registro");
        case StoreFailure::ReadOnly:
            return tr("il registro non si può scrivere");
        case StoreFailure::Busy:
            return tr("un altro programma sta usando il registro");
        case StoreFailure::Full:
            return tr("il disco del registro è pieno");
        case StoreFailure::Refused:
            return tr("il registro ha rifiutato: permessi, versione o impostazioni");
        case StoreFailure::Other:
            break;
        }
        return tr("il registro ha dato un errore");
    }
};

} // namespace

QString recordFailureText(const std::exception& error)
{
    qWarning("quendo-words: the record: %s", error.what());
    if (const auto* store = dynamic_cast<const StoreError*>(&error))
        return RecordFailureText::of(store->failure());
    return reasonText(error);
}
