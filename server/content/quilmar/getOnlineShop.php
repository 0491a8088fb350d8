<?xml version="1.0"?>
<shop>
  <week_1><item>hat_top</item><item>collar_red</item></week_1>
</shop>
