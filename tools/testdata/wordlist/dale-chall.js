/**
 * List of easy American-English words (a few, for the builder's test).
 */
export const daleChall = [
  'a',
  'acorn',
  "can't",
  'given',
  'mamma',
  "you'd"
]
