/*
 * Fills the module interface's function table with a few shared stubs, chosen by signature.
 * Readers store zero or an empty string through the caller's pointer, and writers and button
 * entries do nothing but report success. None of them uses the context, which is why the table can
 * carry a null one.
 */
#include "trial_server_table.h"

#include <algorithm>

namespace corvanta {

namespace {

template <typename Result>
int zero(void*, Result* result) {
  if (!result) return Z80MOD_E_ARGUMENT;
  *result = 0;
  return Z80MOD_OK;
}

int zero_at(void*, int32_t, int32_t* result) { return zero<int32_t>(nullptr, result); }

// A count of 0 is accepted and writes nothing, but the array pointer must still be given.
int zeros(void*, int32_t, int32_t* vl, int32_t count) {
  if (!vl || count < 0) return Z80MOD_E_ARGUMENT;
  std::fill_n(vl, count, 0);
  return Z80MOD_OK;
}

int ignore_at(void*, int32_t, int32_t) { return Z80MOD_OK; }

int ignore_all(void*, int32_t, const int32_t* vl, int32_t count) {
  return !vl || count < 0 ? Z80MOD_E_ARGUMENT : Z80MOD_OK;
}

int ignore_press(void*) { return Z80MOD_OK; }

// Even an empty text needs one byte for its terminating zero, so size 0 is refused.
int empty_text(void*, char* buffer, size_t size) {
  if (!buffer || size == 0) return Z80MOD_E_ARGUMENT;
  buffer[0] = '\0';
  return Z80MOD_OK;
}

constexpr auto reg = zero<int32_t>;

constexpr z80mod_server table = {
    .abi_version = Z80MOD_ABI_VERSION,
    .context = nullptr,
    .getmem = zero_at,
    .getmem_arr = zeros,
    .setmem = ignore_at,
    .setmem_arr = ignore_all,
    .getio = zero_at,
    .setio = ignore_at,
    .z80nmi = ignore_press,
    .z80int = ignore_press,
    .z80reset = ignore_press,
    .gethalt = reg,
    .getinst = empty_text,
    .getcrystal = empty_text,
    .getclockcycles = zero<int64_t>,
    .geta = reg,
    .getf = reg,
    .getb = reg,
    .getc = reg,
    .getd = reg,
    .gete = reg,
    .geth = reg,
    .getl = reg,
    .getix = reg,
    .getiy = reg,
    .getsp = reg,
    .getpc = reg,
    .geti = reg,
    .getr = reg,
    .geta1 = reg,
    .getf1 = reg,
    .getb1 = reg,
    .getc1 = reg,
    .getd1 = reg,
    .gete1 = reg,
    .geth1 = reg,
    .getl1 = reg,
};

}  // namespace

// The table has static storage, so the pointer stays valid and the caller must not free it.
const z80mod_server* trial_server_table() { return &table; }

}  // namespace corvanta
