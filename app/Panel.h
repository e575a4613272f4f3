#pragma once
// A panel with a one-line caption: its colour inside a raised bevel of one
// pixel, the caption centred vertically and placed as its alignment says.
// The caption looks the same whether the panel is enabled or not.

#include "core/ControlProperties.h"

#include <QByteArray>
#include <QWidget>
#include <string>

class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption READ captionBytes WRITE setCaptionBytes)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    explicit Panel(QWidget* parent = nullptr);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    void setCaptionAlignment(Qt::Alignment horizontal);
    Qt::Alignment captionAlignment() const { return alignment_; }

signals:
    // A press and release of the left button inside the panel.
    void clicked();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QByteArray captionBytes() const { return QByteArray::fromStdString(caption_); }
    void setCaptionBytes(const QByteArray& caption) { setCaption(caption.toStdString()); }

    std::string caption_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    bool leftButtonDown_ = false;
};
