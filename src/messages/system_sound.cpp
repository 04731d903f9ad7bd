// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "messages/system_sound.h"

#include "desktop/program.h"

#include <QApplication>
#include <QFile>
#include <canberra.h>
#include <dlfcn.h>
#include <memory>

namespace Mensagens {
namespace {

// libcanberra and the libraries it pulls in are opened at the first sound,
// not at start: most runs never make one. Without the library the sounds
// fall back to the beep.
struct Canberra {
    decltype(&::ca_context_create) criar = nullptr;
    decltype(&::ca_context_destroy) destruir = nullptr;
    decltype(&::ca_context_set_driver) definirDriver = nullptr;
    decltype(&::ca_context_change_props) mudarPropriedades = nullptr;
    decltype(&::ca_context_open) abrir = nullptr;
    decltype(&::ca_context_play) tocar = nullptr;
};

template <class F> bool Resolver(void* biblioteca, const char* nome, F& funcao)
{
    funcao = reinterpret_cast<F>(::dlsym(biblioteca, nome));
    return funcao != nullptr;
}

// Null when the library or one of its functions is missing. The library stays
// loaded for the life of the process.
const Canberra* CarregarCanberra()
{
    void* biblioteca = ::dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (biblioteca == nullptr)
        return nullptr;
    static Canberra funcoes;
    if (Resolver(biblioteca, "ca_context_create", funcoes.criar) &&
        Resolver(biblioteca, "ca_context_destroy", funcoes.destruir) &&
        Resolver(biblioteca, "ca_context_set_driver", funcoes.definirDriver) &&
        Resolver(biblioteca, "ca_context_change_props", funcoes.mudarPropriedades) &&
        Resolver(biblioteca, "ca_context_open", funcoes.abrir) &&
        Resolver(biblioteca, "ca_context_play", funcoes.tocar))
        return &funcoes;
    ::dlclose(biblioteca);
    return nullptr;
}

struct DestruirContexto {
    const Canberra* canberra = nullptr;
    void operator()(ca_context* contexto) const { canberra->destruir(contexto); }
};
using Contexto_ = std::unique_ptr<ca_context, DestruirContexto>;

std::function<void(Mensagens::TipoMensagem)>& Observador()
{
    static std::function<void(Mensagens::TipoMensagem)> observador;
    return observador;
}

// ALSA prints its complaints to stderr when the machine has no sound card, so
// libcanberra's default driver is tried only when the kernel lists one.
bool HaPlacaDeSom()
{
    QFile placas(QStringLiteral("/proc/asound/cards"));
    if (!placas.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray conteudo = placas.readAll();
    return !conteudo.trimmed().isEmpty() && !conteudo.contains("no soundcards");
}

Contexto_ AbrirContexto(const Canberra& canberra, const char* driver)
{
    ca_context* bruto = nullptr;
    if (canberra.criar(&bruto) != CA_SUCCESS) {
        return Contexto_(nullptr, {&canberra});
    }
    Contexto_ contexto(bruto, {&canberra});
    if (driver != nullptr && canberra.definirDriver(bruto, driver) != CA_SUCCESS) {
        contexto.reset();
        return contexto;
    }
    canberra.mudarPropriedades(bruto, CA_PROP_APPLICATION_NAME, Desktop::kTituloDoPrograma,
                               CA_PROP_APPLICATION_ID, "vortelix", nullptr);
    if (canberra.abrir(bruto) != CA_SUCCESS) {
        contexto.reset();
    }
    return contexto;
}

// One context for the life of the process, opened on the first sound; a
// failed attempt is not repeated.
struct Som {
    const Canberra* canberra = nullptr;
    ca_context* contexto = nullptr;
};

Som Contexto()
{
    static bool tentado = false;
    static const Canberra* canberra = nullptr;
    static Contexto_ contexto(nullptr, {});
    if (!tentado) {
        tentado = true;
        canberra = CarregarCanberra();
        if (canberra != nullptr) {
            // The sound server (PulseAudio or PipeWire's replacement) plays
            // asynchronously and is what desktops use for event sounds.
            contexto = AbrirContexto(*canberra, "pulse");
            if (!contexto && HaPlacaDeSom()) {
                contexto = AbrirContexto(*canberra, nullptr);
            }
        }
    }
    return {canberra, contexto.get()};
}

const char* EventoDoTipo(Mensagens::TipoMensagem tipo)
{
    switch (tipo) {
    case Mensagens::TipoMensagem::Erro:
        return "dialog-error";
    case Mensagens::TipoMensagem::Informacao:
        return "dialog-information";
    case Mensagens::TipoMensagem::Confirmacao:
        return "dialog-question";
    default:
        return nullptr;
    }
}

} // namespace

void TocarSom(Mensagens::TipoMensagem tipo)
{
    const char* evento = EventoDoTipo(tipo);
    if (evento == nullptr) {
        return;
    }
    if (Observador()) {
        Observador()(tipo);
    }
    const Som som = Contexto();
    if (som.contexto == nullptr ||
        som.canberra->tocar(som.contexto, 0, CA_PROP_EVENT_ID, evento,
                            CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) != CA_SUCCESS) {
        QApplication::beep();
    }
}

void DefinirObservadorDeSom(std::function<void(Mensagens::TipoMensagem)> observador)
{
    Observador() = std::move(observador);
}

} // namespace Mensagens
