/*
 * Fills a C function table whose entries forward to a ServerApi. Each entry recovers the
 * ServerTable from its context pointer, asks it for the api, and gets null when called from a
 * thread other than the one that constructed it. The thread is checked first, then the pointers
 * and counts, and only then is the api called, so a refused call leaves the caller's output as it
 * was. Results go out through pointers, while the return value carries a status code.
 */
#include "server_table.h"

#include <algorithm>
#include <cstring>

namespace corvanta {

namespace {

// `context` must be the pointer the constructor stored in the table; the cast cannot detect
// another one.
ServerApi* api_of(void* context) { return static_cast<ServerTable*>(context)->api_here(); }

template <int32_t (ServerApi::*Getter)() const>
int get_long(void* context, int32_t* result) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  if (!result) return Z80MOD_E_ARGUMENT;
  *result = (api->*Getter)();
  return Z80MOD_OK;
}

template <std::string (ServerApi::*Getter)() const>
int get_text(void* context, char* buffer, size_t size) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  // A size of 0 has no room for the terminator, and size - 1 below would wrap.
  if (!buffer || size == 0) return Z80MOD_E_ARGUMENT;
  const std::string text = (api->*Getter)();
  const size_t copied = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  // Text that does not fit is still delivered, cut and terminated: "ABCD" into 4 bytes leaves
  // "ABC" and returns Z80MOD_E_BUFFER, while 5 bytes hold it whole.
  return copied == text.size() ? Z80MOD_OK : Z80MOD_E_BUFFER;
}

template <void (ServerApi::*Press)()>
int press(void* context) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  (api->*Press)();
  return Z80MOD_OK;
}

template <int32_t (ServerApi::*Getter)(int32_t) const>
int get_at(void* context, int32_t address, int32_t* result) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  if (!result) return Z80MOD_E_ARGUMENT;
  *result = (api->*Getter)(address);
  return Z80MOD_OK;
}

int getmem_arr(void* context, int32_t address, int32_t* vl, int32_t count) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  // A negative count would become a huge span length. A null pointer is refused even with a count
  // of 0.
  if (!vl || count < 0) return Z80MOD_E_ARGUMENT;
  // The count is taken at its word, so the caller's array must really hold that many elements.
  api->getmem_arr(address, std::span<int32_t>(vl, static_cast<size_t>(count)));
  return Z80MOD_OK;
}

template <void (ServerApi::*Setter)(int32_t, int32_t)>
int set_at(void* context, int32_t address, int32_t vl) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  (api->*Setter)(address, vl);
  return Z80MOD_OK;
}

int setmem_arr(void* context, int32_t address, const int32_t* vl, int32_t count) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  if (!vl || count < 0) return Z80MOD_E_ARGUMENT;
  api->setmem_arr(address, std::span<const int32_t>(vl, static_cast<size_t>(count)));
  return Z80MOD_OK;
}

// Written out separately because its result is 64 bits wide, which the int32_t of get_long cannot
// carry.
int getclockcycles(void* context, int64_t* result) {
  ServerApi* api = api_of(context);
  if (!api) return Z80MOD_E_WRONG_THREAD;
  if (!result) return Z80MOD_E_ARGUMENT;
  *result = api->getclockcycles();
  return Z80MOD_OK;
}

}  // namespace

// The constructing thread becomes the owner for good, so the object must be made on the thread
// that will use the table.
ServerTable::ServerTable(ServerApi& api) : api_(api), owner_(std::this_thread::get_id()) {
  z80mod_server& t = table_;
  t.abi_version = Z80MOD_ABI_VERSION;
  // The table keeps a bare pointer to this object, which must stay alive as long as the table may
  // be called.
  t.context = this;
  t.getmem = get_at<&ServerApi::getmem>;
  t.getmem_arr = getmem_arr;
  t.setmem = set_at<&ServerApi::setmem>;
  t.setmem_arr = setmem_arr;
  t.getio = get_at<&ServerApi::getio>;
  t.setio = set_at<&ServerApi::setio>;
  t.z80nmi = press<&ServerApi::z80nmi>;
  t.z80int = press<&ServerApi::z80int>;
  t.z80reset = press<&ServerApi::z80reset>;
  t.gethalt = get_long<&ServerApi::gethalt>;
  t.getinst = get_text<&ServerApi::getinst>;
  t.getcrystal = get_text<&ServerApi::getcrystal>;
  t.getclockcycles = getclockcycles;
  t.geta = get_long<&ServerApi::geta>;
  t.getf = get_long<&ServerApi::getf>;
  t.getb = get_long<&ServerApi::getb>;
  t.getc = get_long<&ServerApi::getc>;
  t.getd = get_long<&ServerApi::getd>;
  t.gete = get_long<&ServerApi::gete>;
  t.geth = get_long<&ServerApi::geth>;
  t.getl = get_long<&ServerApi::getl>;
  t.getix = get_long<&ServerApi::getix>;
  t.getiy = get_long<&ServerApi::getiy>;
  t.getsp = get_long<&ServerApi::getsp>;
  t.getpc = get_long<&ServerApi::getpc>;
  t.geti = get_long<&ServerApi::geti>;
  t.getr = get_long<&ServerApi::getr>;
  t.geta1 = get_long<&ServerApi::geta1>;
  t.getf1 = get_long<&ServerApi::getf1>;
  t.getb1 = get_long<&ServerApi::getb1>;
  t.getc1 = get_long<&ServerApi::getc1>;
  t.getd1 = get_long<&ServerApi::getd1>;
  t.gete1 = get_long<&ServerApi::gete1>;
  t.geth1 = get_long<&ServerApi::geth1>;
  t.getl1 = get_long<&ServerApi::getl1>;
}

}  // namespace corvanta
