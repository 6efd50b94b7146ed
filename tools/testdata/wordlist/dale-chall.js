/**
 * List of easy American-English words (a few, for the builder's test).
 */
export const daleChall = [
  'a',
  'acorn',
  'apples',
  "can't",
  'given',
  'mamma',
  "you'd"
]
