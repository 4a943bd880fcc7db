// Buffers for kernels. Each takes the ComputeBuffer that is set under its name. Keep records to
// floats and ints: a vec3 among them would be padded.

// Declares the array `items`. Each buffer of a kernel needs a slot of its own, from 2 on.
#define BUFFER(slot, Name, Record, items) layout(std430, binding = slot) buffer Name { Record items[]; }

// Declares `append(record)`, which counts every record and drops those that do not fit. A kernel can
// have one such buffer, and `NameCounter` is its name with "Counter" after it.
#define APPEND_BUFFER(Name, NameCounter, Record)                         \
  BUFFER(0, Name, Record, appended);                                     \
  layout(std430, binding = 1) buffer NameCounter { int appendedCount; }; \
  void append(Record record) {                                           \
    int index = atomicAdd(appendedCount, 1);                             \
    if (index < appended.length()) appended[index] = record;             \
  }
