#include "outputs/ComandosCAD.h"

namespace ComandosCAD {

QString Comando(int indice)
{
    static const char* const comandos[NumeroComandos] = {"TS_INI", "TS_CFGi", "TS_DCP", "TS_DCPc", "TS_DCPAs", "TS_DCT",
        "TS_DCL", "TS_DAs", "TS_DAsd", "TS_IRA", "TS_DFM", "TS_IEL", "TS_AES", "TS_PLT"};
    return indice >= 0 && indice < NumeroComandos ? QString::fromLatin1(comandos[indice]) : QString();
}

} // namespace ComandosCAD
