// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordFaultText.h"

#include <QCoreApplication>

namespace {

class RecordFaultText {
    // Gives the class a tr() whose translation context is "RecordFaultText", and the installed
    // translations find these Italian source texts under that name.
    Q_DECLARE_TR_FUNCTIONS(RecordFaultText)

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
        // Other has no text of its own and falls through to the generic message below.
        case StoreFailure::Other:
            break;
        }
        return somethingFailed();
    }

    static QString of(SettingsFault fault, const std::vector<std::string>& details)
    {
        // A missing detail becomes an empty string, so a fault with too few details still yields a
        // sentence, with that placeholder filled by nothing.
        const auto detail = [&details](std::size_t at) {
            return at < details.size() ? QString::fromStdString(details[at]) : QString();
        };
        switch (fault) {
        case SettingsFault::Unreadable:
            return tr("non si può leggere il file delle impostazioni del registro %1").arg(detail(0));
        case SettingsFault::Malformed:
            // arg with two strings fills %1 and %2 in one pass, so a path that itself contains
            // "%2" is not substituted again.
            return tr("il file delle impostazioni del registro %1 ha un errore alla riga %2").arg(detail(0), detail(1));
        case SettingsFault::OutsideSection:
            return tr("nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]")
                .arg(detail(0), detail(1));
        case SettingsFault::Password:
            return tr("il file delle impostazioni del registro %1 contiene una password, che va nel file delle "
                      "password")
                .arg(detail(0));
        case SettingsFault::UnknownKey:
            return tr("il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»")
                .arg(detail(0), detail(1));
        case SettingsFault::EqualsInName:
            return tr("nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»")
                .arg(detail(0), detail(1));
        case SettingsFault::MissingKey:
            return tr("nel file delle impostazioni del registro %1 manca «%2»").arg(detail(0), detail(1));
        }
        // Reached only for a value outside the named faults.
        return somethingFailed();
    }

    static QString somethingFailed() { return tr("il registro ha dato un errore"); }
};

} // namespace

QString recordFaultText(const RecordFault& fault)
{
    // The variant's alternative chooses the message. A fault with only its text (std::monostate)
    // gets the generic clause.
    if (const auto* store = std::get_if<StoreFailure>(&fault.kind))
        return RecordFaultText::of(*store);
    if (const auto* settings = std::get_if<SettingsFault>(&fault.kind))
        return RecordFaultText::of(*settings, fault.details);
    return RecordFaultText::somethingFailed();
}
