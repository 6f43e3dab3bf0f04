#pragma once
// The statements of the device routines, in one place.

#include <QStringList>

namespace devices::sql {

// The station's device parameters for one scale item (:NOME_ESTACAO, :CODIGO_EMPRESA,
// :ITEM_BALANCA); itemPadrao picks the station's default item (or the row alone).
QStringList parametrizacaoPeriferico(bool itemPadrao);

// The station's scales for the selector (:CODIGO_EMPRESA, :NOME_ESTACAO), default first, with
// the port text and INDICE, the rank of that port text among the station's ports.
QStringList balancas();

// One row per distinct port text of the station (:CODIGO_EMPRESA, :NOME_ESTACAO), in INDICE
// order, with the lowest item key on that port.
QStringList portasBalancas();

// Stores the serial port on which the scale was found.
QStringList setarPortaSerialBalanca();

} // namespace devices::sql
