// Buffers for kernels. Each takes the ComputeBuffer that is set under its name, and binding numbers
// from 0 to 7 that no other buffer of the kernel has. Keep records to floats and ints: a vec3 among
// them would be padded.

// Declares the array `items`.
#define BUFFER(slot, Name, Record, items) layout(std430, binding = slot) buffer Name { Record items[]; }

// Declares the function `append(record)`, which counts every record and drops those that do not fit.
#define APPEND_BUFFER(slot, counterSlot, Name, Record, append)                        \
  BUFFER(slot, Name, Record, append##Items);                                          \
  layout(std430, binding = counterSlot) buffer Name##Counter { int append##Count; }; \
  void append(Record record) {                                                        \
    int index = atomicAdd(append##Count, 1);                                          \
    if (index < append##Items.length()) append##Items[index] = record;                \
  }
