# SPDX-License-Identifier: GPL-3.0-or-later
# Headers compiled once per library instead of once per source file. Qt's
# headers are most of what every source file of a floor parses; each list
# holds only what the floors that take it may use, so a precompiled header
# never lets a floor use what it does not link (game/ gets the standard
# library alone).

set(QUENDO_PRECOMPILED_STANDARD
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(QUENDO_PRECOMPILED_QT_CORE ${QUENDO_PRECOMPILED_STANDARD}
  <QByteArray> <QList> <QObject> <QPointer> <QString>)
set(QUENDO_PRECOMPILED_QT_GUI ${QUENDO_PRECOMPILED_QT_CORE} <QImage>)
set(QUENDO_PRECOMPILED_QT_WIDGETS ${QUENDO_PRECOMPILED_QT_GUI}
  <QEvent> <QKeyEvent> <QMouseEvent> <QPainter> <QTimer> <QWidget>)
