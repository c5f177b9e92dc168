#include "model/ui/FormResultados.h"

#include "model/TS_OBJ.h"
#include "outputs/ui/ESTx20.h"
#include "outputs/ui/JanelaResultados.h"

namespace {
template <class T> JanelaResultados* janela(bool carregar)
{
    return carregar || Carregada<T>() ? Janela<T>() : nullptr;
}

template <int N> JanelaResultados* janela(bool carregar)
{
    return janela<ESTx<N>>(carregar);
}

JanelaResultados* procura(const QString& codigo, bool carregar)
{
    if (TS_OBJ::NomeFormResultados(codigo).isEmpty())
        return nullptr;
    switch (codigo.right(2).toInt()) {
    case 0:
        return janela<0>(carregar);
    case 1:
        return janela<1>(carregar);
    case 2:
        return janela<2>(carregar);
    case 3:
        return janela<3>(carregar);
    case 10:
        return janela<10>(carregar);
    case 11:
        return janela<11>(carregar);
    case 12:
        return janela<12>(carregar);
    case 13:
        return janela<13>(carregar);
    case 20:
        return janela<ESTx20>(carregar);
    case 21:
        return janela<21>(carregar);
    case 30:
        return janela<30>(carregar);
    case 31:
        return janela<31>(carregar);
    case 32:
        return janela<32>(carregar);
    case 40:
        return janela<40>(carregar);
    case 41:
        return janela<41>(carregar);
    case 50:
        return janela<50>(carregar);
    case 51:
        return janela<51>(carregar);
    case 52:
        return janela<52>(carregar);
    }
    return nullptr;
}
} // namespace

JanelaResultados* FormResultados(const QString& codigo)
{
    return procura(codigo, true);
}

JanelaResultados* FormResultadosCarregada(const QString& codigo)
{
    return procura(codigo, false);
}
