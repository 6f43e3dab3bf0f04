#pragma once
// Small rules of the weighing station screen that need no widget: which production totals an
// order shows, the number formats of the weighing list and the totals (always "." for decimals
// and "," for thousands, whatever the process locale), and the success sound's file.

#include <QString>

namespace weighing::station {

// The totals panels by the order's ORIGEM: "I" shows only the product weights, in the product
// block's unit; "P" shows all three panels in "KG"; any other origin hides the day panel.
struct TotalsVisibility
{
    bool op = true;
    bool dia = true;
    bool quantidadesProduto = true;
    bool unidadeDoProduto = false; // the product weight labels show the product block's unit
};
TotalsVisibility visibilidadeTotais(const QString &origem);

// "##,###,##0.000": a weight in grams with three decimals ("12,345.670").
QString formataPesoGrade(qint64 gramas);
// "0000": a number rounded to a whole, at least four digits ("0007", "-0003").
QString formataQuatroDigitos(double numero);

// Gives the process's freed heap back to the system (glibc); elsewhere nothing.
void liberaMemoriaDoProcesso();

// The success sound's file: the module setting "som_ok" (or PESAGEMDESOSSA_SOM_OK), else
// "c:\work\ok.wav" when the station has it, else the shipped one.
QString arquivoSomOk();

} // namespace weighing::station
