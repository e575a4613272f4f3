#pragma once
// The hidden multi-line text box that holds the word catalogue, one name a
// line. The lines are kept as bytes, so a name is never split or re-encoded;
// the text box only mirrors them.

#include "core/ControlProperties.h"

#include <QByteArrayList>
#include <QPlainTextEdit>
#include <string>
#include <vector>

class MemoBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QByteArrayList Lines READ linesProperty WRITE setLinesProperty)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    explicit MemoBox(QWidget* parent = nullptr);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);

private:
    QByteArrayList linesProperty() const;
    void setLinesProperty(const QByteArrayList& lines);

    std::vector<std::string> lines_;
};
