/*
 * z80module.h - the interface between Corvanta and an external module.
 *
 * An external module is a shared library (.so) that watches the simulated Z80 bus. Corvanta
 * loads it into its own process: a module runs inside the program, so a module that crashes
 * ends the program, and everything it does happens on Corvanta's user-interface thread.
 *
 * A module library exports the five functions declared at the end of this file. The user
 * registers the library once (Tools - External Modules - Register Module), which records the
 * library's name with the library's absolute path, and then enters "Name.Object" into a slot.
 * Corvanta loads only libraries that the user registered this way. Before it loads a library
 * into itself, it tries it once in a process of its own: it reads the exports there
 * (z80mod_abi_version, z80mod_name, z80mod_object_names) and makes and destroys the object a
 * slot names (z80mod_create, z80mod_destroy), so the library's start-up code and those functions
 * also run in that process. The server table z80mod_create gets there answers every call with
 * zeros and empty texts and changes nothing.
 *
 * Every function of this interface returns a status: 0 (Z80MOD_OK) is success. A module
 * method that returns anything else has failed: Corvanta puts its two arguments back as they
 * were before the call and goes on with the next slot. A method pointer that is NULL is a
 * method the module does not implement; calling it counts as a failed call, without a message.
 *
 * The interface is versioned: a library built against another Z80MOD_ABI_VERSION is refused.
 */
#ifndef Z80MODULE_H
#define Z80MODULE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define Z80MOD_ABI_VERSION 1u

/* Status codes. */
#define Z80MOD_OK 0
#define Z80MOD_FAILED 1         /* a module method failed; its arguments are restored */
#define Z80MOD_E_WRONG_THREAD 2 /* server: not called on the thread that called the module */
#define Z80MOD_E_ARGUMENT 3     /* server: a NULL pointer, or a negative count */
#define Z80MOD_E_BUFFER 4       /* server: the text did not fit; the buffer holds what fitted */

/*
 * The automation class `server`: Corvanta's machine as a table of functions. Each takes the
 * table's `context` first. The table is handed to z80mod_create and stays valid until the
 * object is destroyed. Its functions answer only on the thread that called the module (inside
 * a module method, or on that same thread between calls); any other thread gets
 * Z80MOD_E_WRONG_THREAD. Results are written through the last argument.
 *
 * Nothing done through `server` passes the bus: no module is told of it.
 */
typedef struct z80mod_server {
  uint32_t abi_version; /* Z80MOD_ABI_VERSION of the running program */
  void* context;

  /* Memory: getmem gives -1 outside 0..65535. The arrays are `count` elements from vl;
     a copy stops at the top of memory. setmem writes only a byte 0..255; setmem_arr skips
     elements outside 0..255. */
  int (*getmem)(void* context, int32_t address, int32_t* result);
  int (*getmem_arr)(void* context, int32_t address, int32_t* vl, int32_t count);
  int (*setmem)(void* context, int32_t address, int32_t vl);
  int (*setmem_arr)(void* context, int32_t address, const int32_t* vl, int32_t count);

  /* Ports: getio gives the latch of the last OUT device on the port, else the port cell, and
     -1 outside 0..255; setio writes the port cell and the latches of the IN devices on it. */
  int (*getio)(void* context, int32_t address, int32_t* result);
  int (*setio)(void* context, int32_t address, int32_t vl);

  /* The main window's NMI, INT and RESET buttons: nothing while the button is disabled.
     Called while an instruction executes (inside readmem, writemem, readio or writeio), the
     press is acted on right after that instruction. */
  int (*z80nmi)(void* context);
  int (*z80int)(void* context);
  int (*z80reset)(void* context);

  /* State. The two texts are copied into the caller's buffer of `size` bytes, ending in NUL. */
  int (*gethalt)(void* context, int32_t* result);
  int (*getinst)(void* context, char* buffer, size_t size);
  int (*getcrystal)(void* context, char* buffer, size_t size);
  int (*getclockcycles)(void* context, int64_t* result);

  /* Registers; F and F' are the flags as one byte. No function changes a register. */
  int (*geta)(void* context, int32_t* result);
  int (*getf)(void* context, int32_t* result);
  int (*getb)(void* context, int32_t* result);
  int (*getc)(void* context, int32_t* result);
  int (*getd)(void* context, int32_t* result);
  int (*gete)(void* context, int32_t* result);
  int (*geth)(void* context, int32_t* result);
  int (*getl)(void* context, int32_t* result);
  int (*getix)(void* context, int32_t* result);
  int (*getiy)(void* context, int32_t* result);
  int (*getsp)(void* context, int32_t* result);
  int (*getpc)(void* context, int32_t* result);
  int (*geti)(void* context, int32_t* result);
  int (*getr)(void* context, int32_t* result);
  int (*geta1)(void* context, int32_t* result);
  int (*getf1)(void* context, int32_t* result);
  int (*getb1)(void* context, int32_t* result);
  int (*getc1)(void* context, int32_t* result);
  int (*getd1)(void* context, int32_t* result);
  int (*gete1)(void* context, int32_t* result);
  int (*geth1)(void* context, int32_t* result);
  int (*getl1)(void* context, int32_t* result);
} z80mod_server;

/*
 * The seven methods Corvanta calls on a module object, slots 1 to 5 in order. Any may be NULL.
 *
 * readmem (address, value): before every data read of memory; value is -1, or what an earlier
 *   slot left. Set it to 0..255 to answer: the byte is stored in memory and the instruction
 *   reads it. A changed address is read instead (masked to 0..65535).
 * writemem (address, value): after every data write; the byte is already in memory.
 * readio (port, value): before every IN; an answer 0..255 is the value read and no device is
 *   asked. A changed port is read instead (masked to 0..255).
 * writeio (port, value): after every OUT.
 * objectinit: at Start; objectrefresh: after every instruction; objectterm: when Corvanta
 *   closes (a released object is destroyed without it).
 *
 * Opcode and operand fetches and the stack transfers of PUSH, POP, CALL, RET, RST and the
 * interrupts are not reported. A later slot sees what an earlier slot left in the arguments.
 */
typedef struct z80mod_methods {
  int (*objectinit)(void* self);
  int (*readmem)(void* self, int32_t* address, int32_t* value);
  int (*writemem)(void* self, int32_t* address, int32_t* value);
  int (*readio)(void* self, int32_t* port, int32_t* value);
  int (*writeio)(void* self, int32_t* port, int32_t* value);
  int (*objectrefresh)(void* self);
  int (*objectterm)(void* self);
} z80mod_methods;

/* One module object: its own data and its method table. */
typedef struct z80mod_object {
  void* self;
  const z80mod_methods* methods;
} z80mod_object;

#if defined(__GNUC__)
#define Z80MOD_EXPORT __attribute__((visibility("default")))
#else
#define Z80MOD_EXPORT
#endif

/* The five exports of a module library. */

/* Z80MOD_ABI_VERSION as the library was built. */
Z80MOD_EXPORT uint32_t z80mod_abi_version(void);
/* The library's name, the part before the dot in "Name.Object": letters, digits and '_'. */
Z80MOD_EXPORT const char* z80mod_name(void);
/* The names of the objects it can create, ending with NULL. */
Z80MOD_EXPORT const char* const* z80mod_object_names(void);
/* A new object named object_name, or NULL when it cannot be created. The server table stays
   valid until the object is destroyed. */
Z80MOD_EXPORT z80mod_object* z80mod_create(const char* object_name, const z80mod_server* server);
/* Frees an object made by z80mod_create. */
Z80MOD_EXPORT void z80mod_destroy(z80mod_object* object);

#ifdef __cplusplus
}
#endif

#endif /* Z80MODULE_H */
