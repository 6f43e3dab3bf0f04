#pragma once
// The return screen's reading of its scale: frames are read only while a label has been
// accepted (or an on-demand reading asked for), and a new return is armed only by a stable
// empty scale (or an unstable weight below zero), so a box still lying on the scale is never
// returned twice. Weights in grams.
#include "devices/TBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QString>
#include <optional>

namespace weighing::returns {

class ReturnScale
{
public:
    // What the confirmation button does after a frame.
    enum class Botao { Ocioso, Habilitado, Confirmar };
    struct Leitura
    {
        qint64 bruto = 0;
        qint64 liquido = 0;
        bool estavel = false;
        std::optional<Botao> botao; // none: as it was
    };

    // The scale settings copied as the station copies them; an on-demand scale answers reads.
    void configurar(const devices::TParametrizacaoPeriferico &p);
    bool sobDemanda() const { return m_sobDemanda; }

    bool Pesando = false;      // frames are read
    bool Nova_Pesagem = false; // the next stable weight is a new return
    qint64 PesoMinimoNovaPesagem = 0;

    // One frame with the tare field's value. Nothing while not Pesando, nor for a frame that
    // cannot be read (it says nothing of the weight).
    std::optional<Leitura> ler(const QString &quadro, qint64 tara, bool automatico);

private:
    devices::TBalanca m_balanca;
    bool m_sobDemanda = false;
};

} // namespace weighing::returns
