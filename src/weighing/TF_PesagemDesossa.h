#pragma once
// The production-order board ("Entrada Produção"). Its order list, station opening and closing
// functions are not built yet: the window opens empty.

#include <QDialog>

namespace weighing {

class TF_PesagemDesossa : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
};

} // namespace weighing
