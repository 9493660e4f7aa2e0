// Asks the Wayland compositor for an activation token, as a launcher does before it starts a
// program, and prints it. Exit status 1 when the compositor cannot be reached or has no
// activation protocol.
#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Found {
    xdg_activation_v1* activation = nullptr;
    std::string token;
    bool done = false;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* found = static_cast<Found*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        found->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

void Done(void* data, xdg_activation_token_v1*, const char* token) {
    auto* found = static_cast<Found*>(data);
    found->token = token;
    found->done = true;
}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};
const xdg_activation_token_v1_listener TokenListener = {Done};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("activation-token: no Wayland display\n", stderr);
        return 1;
    }
    Found found;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &found);
    wl_display_roundtrip(display);
    int status = 1;
    if (found.activation != nullptr) {
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(found.activation);
        xdg_activation_token_v1_add_listener(token, &TokenListener, &found);
        xdg_activation_token_v1_commit(token);
        while (!found.done && wl_display_dispatch(display) != -1) {
        }
        if (found.done && !found.token.empty()) {
            std::printf("%s\n", found.token.c_str());
            status = 0;
        }
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(found.activation);
    } else {
        std::fputs("activation-token: the compositor has no activation protocol\n", stderr);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
