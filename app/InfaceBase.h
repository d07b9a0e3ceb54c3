#ifndef INFACEBASE_H
#define INFACEBASE_H

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Send options before a picture goes to the conversion service for an Office file.
class InfaceBase : public QDialog
{
    Q_OBJECT
public:
    InfaceBase(QWidget *parent, QString title);

    void setDpiValue(double screen, int printer);
    int getOuputDpi() const;

    QSpinBox *dpiSpin;
    QPushButton *okBtn;
    int screenDpi = 96;
    int printerDpi = 96;
    QGroupBox *groupBox;
    QLabel *dpiLabel;
    QLabel *unitLabel;
    QLabel *screenLabel;
    QLabel *printerLabel;
    QCheckBox *transparentCheck;
    QCheckBox *noShowAgainCheck;
    QPushButton *cancelBtn;

private slots:
    void OnOkbtn();
    void OnCancebtn();
};

#endif // INFACEBASE_H
