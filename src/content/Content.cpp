namespace Zelmor {}
