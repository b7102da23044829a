#pragma once

#include <QWidget>

namespace talvex
{

// The connection light: green while the serial port is open, dark otherwise.
class VoyantConnexion : public QWidget
{
    Q_OBJECT
public:
    explicit VoyantConnexion(QWidget *parent = nullptr);

    bool allume() const { return allume_; }
    void setAllume(bool allume);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool allume_ = false;
};

} // namespace talvex
