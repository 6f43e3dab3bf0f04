#pragma once
// The printer capture's window: where labels arrive, how many came, and the latest one.

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace printercapture {

class CaptureWindow : public QWidget
{
    Q_OBJECT
public:
    CaptureWindow(const QString &ports, const QString &folder, QWidget *parent = nullptr);

    void showLabel(const QString &path, const QByteArray &label, int count);
    void showError(const QString &message);

private:
    QLabel *m_count;
    QLabel *m_file;
    QPlainTextEdit *m_label;
};

} // namespace printercapture
